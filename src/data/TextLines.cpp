#include "data/TextLines.h"

#include <QStringDecoder>

QString TextLines::decode(const char* data, qsizetype size)
{
    bool ascii = true;
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(data, size);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(data, size));
    if (utf8.hasError())
        return QString::fromLatin1(data, size);
    return text;
}

QByteArray TextLines::withoutByteOrderMark(const QByteArray& data)
{
    static constexpr char Mark[] = "\xEF\xBB\xBF";
    if (!data.startsWith(Mark))
        return data;
    const qsizetype markSize = sizeof(Mark) - 1;
    return QByteArray::fromRawData(data.constData() + markSize, data.size() - markSize);
}

QStringList TextLines::split(const QByteArray& data)
{
    QStringList lines;
    forEachLine(data, [&](const char* line, qsizetype len) {
        lines.append(decode(line, len));
        return true;
    });
    return lines;
}

QByteArray TextLines::joinCrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}
