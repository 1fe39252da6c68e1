/*
 * Turns the arguments into an Options record and, separately, moves the process into a working
 * folder. parse() stops at the first case that settles the run, in the order errors, help,
 * version; after that it only records the folder and the import file. It neither exits nor touches
 * the disk, so acting on startWindows, exitCode and the paths is up to the caller, as is calling
 * enterFolder().
 */
#include "app/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace CommandLine {

Options parse(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Mnemora: a vocabulary drill and reading companion for Ancient Greek.\n"
                       "Sources.txt and Settings.ini are kept in the working folder."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Show the version and exit."));
    const QCommandLineOption folder(QStringLiteral("folder"),
        QStringLiteral("Keep Sources.txt, Settings.ini and Resources in <dir> (created if missing) "
                       "instead of the current folder."),
        QStringLiteral("dir"));
    const QCommandLineOption import(QStringLiteral("import"),
        QStringLiteral("Convert a UTF-8 word list with Unicode Greek (lines *Heading and English<TAB>Greek "
                       "or English*Greek) to Sources.txt lines in SPIonic on standard output, then exit. "
                       "Sources.txt is not touched: append the lines yourself (see the example below)."),
        QStringLiteral("file"));
    parser.addOptions({ help, version, folder, import });

    Options options;
    // False for an unknown option or a missing value, as in a bare --folder; the exit code is then
    // 2, while help and version leave it at 0.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\nTry 'mnemora --help'.\n";
        options.startWindows = false;
        options.exitCode = 2;
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "Unexpected argument: " << parser.positionalArguments().first() << "\nTry 'mnemora --help'.\n";
        options.startWindows = false;
        options.exitCode = 2;
        return options;
    }
    if (parser.isSet(help)) {
        // The parser names the program from the application object, which does not exist yet.
        out << parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String("mnemora"));
        // The parser wraps option texts at any space; a command to copy stands on its own line.
        out << "\nExample:\n  mnemora --import words.txt >> Sources.txt\n";
        options.startWindows = false;
        return options;
    }
    if (parser.isSet(version)) {
        out << "Mnemora " << Version::Text << '\n';
        options.startWindows = false;
        return options;
    }
    // With --folder a --folder b the last one, b, counts.
    options.folder = parser.value(folder);
    if (parser.isSet(import)) {
        options.importFile = parser.value(import);
        options.startWindows = false;
    }
    return options;
}

QString enterFolder(const QString& folder)
{
    QString path = folder;
    // With the home folder /home/u, ~/Mnemora becomes /home/u plus /Mnemora, since mid(1) drops
    // only the tilde. A name such as ~x/y is left as it stands.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // An existing folder counts as success, so later starts pass straight on to setCurrent().
    if (!QDir().mkpath(path))
        return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(path));
    // Changes the folder for the whole process: relative paths used afterwards start from here.
    if (!QDir::setCurrent(path))
        return QStringLiteral("The folder %1 could not be opened.").arg(QDir::toNativeSeparators(path));
    return {};
}

} // namespace CommandLine
