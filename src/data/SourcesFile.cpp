#include "data/SourcesFile.h"

#include "data/TextLines.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace SourcesFile {

ReadResult parse(const QByteArray& raw)
{
    ReadResult result;
    const TextLines::FileText text = TextLines::fromFile(raw);
    if (!text.problem.isEmpty()) {
        result.status = Status::Unreadable;
        result.errorText = text.problem;
        return result;
    }
    const QByteArray& data = text.bytes;
    Contents& contents = result.contents;
    ItemTable& items = contents.items;
    // Items above the first heading belong to the empty source.
    std::uint32_t source = items.sourceNumber(QString());
    // ASCII texts, nearly all, go to the table as the bytes they are.
    QString decodedEnglish, decodedGreek;
    const auto itemText = [](const char* bytes, qsizetype size, QString& decoded) -> QAnyStringView {
        for (qsizetype i = 0; i < size; ++i) {
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
                decoded = TextLines::decode(bytes, size);
                return decoded;
            }
        }
        return QLatin1StringView(bytes, size);
    };
    int lineNo = 0;
    // One row per line at most: reserving up front spares a million-item file its regrowth.
    items.reserve(static_cast<int>(std::count(data.cbegin(), data.cend(), '\n')) + 1);
    TextLines::forEachLine(data, [&](const char* line, qsizetype len) {
        ++lineNo;
        // Bytes bound the characters from above, so only a long line needs counting.
        if (len > MaxLineLength && TextLines::decode(line, len).size() > MaxLineLength) {
            result.status = Status::LineTooLong;
            result.faultyLine = lineNo;
            return false;
        }
        const char* star = static_cast<const char*>(memchr(line, '*', static_cast<size_t>(len)));
        if (!star) {
            result.status = Status::MissingAsterisk;
            result.faultyLine = lineNo;
            result.faultyLineEmpty = len == 0;
            return false;
        }
        if (star == line) {
            const QString name = TextLines::decode(line + 1, len - 1);
            contents.headings.append(name);
            source = items.sourceNumber(name);
        } else {
            // Only the first asterisk splits; later ones belong to the Greek text.
            const qsizetype englishLen = star - line;
            items.appendTexts(source, itemText(line, englishLen, decodedEnglish),
                itemText(star + 1, len - englishLen - 1, decodedGreek));
        }
        return true;
    });
    if (result.status != Status::Sound)
        result.contents = {};
    return result;
}

ReadResult read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        ReadResult missing;
        missing.status = Status::Missing;
        return missing;
    }
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        ReadResult unreadable;
        unreadable.status = Status::Unreadable;
        unreadable.errorText = QFileInfo(path).isDir() ? QStringLiteral("it is a folder") : file.errorString();
        return unreadable;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ReadResult unreadable;
        unreadable.status = Status::Unreadable;
        unreadable.errorText = file.errorString();
        return unreadable;
    }
    return parse(data);
}

QByteArray sample()
{
    QFile resource(QStringLiteral(":/data/SampleSources.txt"));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

QString writeSample(const QString& path)
{
    QFile file(path);
    // NewOnly: if a file of that name appeared meanwhile, it is the user's and stays untouched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    const QByteArray bytes = sample();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.close();
        return error;
    }
    file.close();
    return {};
}

} // namespace SourcesFile
