// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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
                       "Lines that would not load are skipped with a warning."),
        QStringLiteral("file"));
    const QCommandLineOption append(QStringLiteral("append"),
        QStringLiteral("With --import: add the converted lines to the end of Sources.txt in the working "
                       "folder instead (nothing is written if that file does not load, or while Mnemora "
                       "has the folder open)."));
    const QCommandLineOption exportOption(QStringLiteral("export"),
        QStringLiteral("Write the items of Sources.txt to standard output with the Greek in Unicode, then "
                       "exit."));
    const QCommandLineOption source(QStringLiteral("source"),
        QStringLiteral("With --export: only the items of source <name>."), QStringLiteral("name"));
    const QCommandLineOption format(QStringLiteral("format"),
        QStringLiteral("With --export: tsv (heading lines and English<TAB>Greek, as --import reads them; "
                       "the default) or csv (source, English, Greek)."),
        QStringLiteral("tsv|csv"));
    parser.addOptions({ help, version, folder, import, append, exportOption, source, format });

    Options options;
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
        out << "\nExamples:\n  mnemora --import words.txt --append\n  mnemora --export --format csv > words.csv\n";
        options.startWindows = false;
        return options;
    }
    if (parser.isSet(version)) {
        out << "Mnemora " << Version::Text << '\n';
        options.startWindows = false;
        return options;
    }
    options.folder = parser.value(folder);
    const auto refuse = [&](const QString& why) {
        err << why << "\nTry 'mnemora --help'.\n";
        options.startWindows = false;
        options.exitCode = 2;
        return options;
    };
    if (parser.isSet(import) && parser.isSet(exportOption))
        return refuse(QStringLiteral("--import and --export cannot be given together."));
    if (parser.isSet(append) && !parser.isSet(import))
        return refuse(QStringLiteral("--append goes with --import."));
    if ((parser.isSet(source) || parser.isSet(format)) && !parser.isSet(exportOption))
        return refuse(QStringLiteral("--%1 goes with --export.").arg(parser.isSet(source) ? "source" : "format"));
    if (parser.isSet(format) && parser.value(format) != QLatin1String("tsv") && parser.value(format) != QLatin1String("csv"))
        return refuse(QStringLiteral("--format is tsv or csv, not '%1'.").arg(parser.value(format)));
    if (parser.isSet(import)) {
        options.importFile = parser.value(import);
        options.append = parser.isSet(append);
        options.startWindows = false;
    }
    if (parser.isSet(exportOption)) {
        options.exportItems = true;
        options.exportSource = parser.isSet(source) ? parser.value(source) : QString();
        options.csv = parser.value(format) == QLatin1String("csv");
        options.startWindows = false;
    }
    return options;
}

QString enterFolder(const QString& folder)
{
    return enterFolder(QFile::encodeName(folder));
}

QString enterFolder(const QByteArray& folder)
{
    QByteArray path = folder;
    if (path == "~" || path.startsWith("~/"))
        path = QFile::encodeName(QDir::homePath()) + path.mid(1);
    const QString shown = QDir::toNativeSeparators(QFile::decodeName(path));
#ifdef Q_OS_UNIX
    // Made part by part by the bytes themselves: Qt would make a folder of the decoded name.
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        struct stat info;
        if (!part.isEmpty() && ::stat(part.constData(), &info) != 0 && ::mkdir(part.constData(), 0777) != 0
            && errno != EEXIST)
            return QStringLiteral("The folder %1 could not be made.").arg(shown);
        if (slash < 0)
            break;
    }
    if (::chdir(path.constData()) != 0)
        return QStringLiteral("The folder %1 could not be opened.").arg(shown);
#else
    if (!QDir().mkpath(shown))
        return QStringLiteral("The folder %1 could not be made.").arg(shown);
    if (!QDir::setCurrent(shown))
        return QStringLiteral("The folder %1 could not be opened.").arg(shown);
#endif
    return {};
}

QByteArray rawFolder(int argc, const char* const* argv)
{
    QByteArray value;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--folder" && i + 1 < argc)
            value = argv[++i];
        else if (argument.startsWith("--folder="))
            value = argument.mid(int(qstrlen("--folder=")));
        else if (argument == "--import")
            ++i; // its value is a file name, whatever it looks like
    }
    return value;
}

} // namespace CommandLine
