// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/WordListImport.h"

#include "data/SPIonicConverter.h"
#include "data/TextLines.h"

#include <QFile>
#include <QTextStream>

namespace WordListImport {
namespace {

void warnFaults(const QList<SPIonicConverter::Fault>& faults, int lineNo, QStringList* warnings)
{
    for (const SPIonicConverter::Fault& fault : faults)
        warnings->append(QStringLiteral("line %1: %2 left out of the Greek").arg(lineNo).arg(SPIonicConverter::describe(fault)));
}

} // namespace

Result convert(const QByteArray& utf8)
{
    Result result;
    const TextLines::FileText text = TextLines::fromFile(utf8);
    if (!text.problem.isEmpty()) {
        result.problem = text.problem;
        return result;
    }
    int lineNo = 0;
    TextLines::forEachLine(text.bytes, [&](const char* begin, qsizetype length) {
        ++lineNo;
        const QString line = TextLines::decode(begin, length);
        if (line.trimmed().isEmpty())
            return true;
        if (line.startsWith(u'*')) {
            result.lines << line;
            return true;
        }
        // A TAB divides where there is one; otherwise the first asterisk, as in Sources.txt.
        qsizetype divider = line.indexOf(u'\t');
        if (divider < 0)
            divider = line.indexOf(u'*');
        if (divider < 0) {
            result.warnings << QStringLiteral("line %1: no TAB or '*' between the English and the Greek; "
                                              "the line is skipped")
                                   .arg(lineNo);
            return true;
        }
        QString english = line.left(divider).trimmed();
        if (english.contains(u'*')) {
            // Sources.txt divides at its first asterisk, so one in the English would move the divide.
            result.warnings << QStringLiteral("line %1: '*' left out of the English").arg(lineNo);
            english.remove(u'*');
        }
        QList<SPIonicConverter::Fault> faults;
        const QString greek = SPIonicConverter::fromUnicode(line.mid(divider + 1).trimmed(), &faults);
        warnFaults(faults, lineNo, &result.warnings);
        // What is left out may leave spaces at the ends, which would become part of the item.
        result.lines << english + u'*' + greek.trimmed();
        return true;
    });
    return result;
}

int run(const QString& path, QTextStream& out, QTextStream& err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": " << file.errorString() << '\n';
        return 1;
    }
    const Result result = convert(file.readAll());
    if (!result.problem.isEmpty()) {
        err << path << ": " << result.problem << '\n';
        return 1;
    }
    for (const QString& line : result.lines)
        out << line << "\r\n";
    for (const QString& warning : result.warnings)
        err << path << ": " << warning << '\n';
    out.flush();
    err.flush();
    return 0;
}

} // namespace WordListImport
