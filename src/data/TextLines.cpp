// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/TextLines.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, where it has the curly quotes, dashes
// and a few letters that Windows editors write. Its five unassigned bytes keep their Latin-1
// meaning (as browsers read them), so every byte still gives one character.
constexpr char16_t Windows1252High[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

QString fromWindows1252(const char* data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}
} // namespace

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
    // A mark inside the file is a character of the text: only fromFile drops the leading one.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(QByteArrayView(data, size));
    if (utf8.hasError())
        return fromWindows1252(data, size);
    return text;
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

namespace {

enum class Utf16
{
    None,
    LittleEndian,
    BigEndian,
};

// UTF-16 without a mark is recognised by the zero bytes that ASCII letters leave in every other
// position; a plain text file never holds a zero byte, so this cannot misread one.
Utf16 utf16Without(const QByteArray& raw)
{
    if (raw.size() < 2 || raw.size() % 2 != 0)
        return Utf16::None;
    const qsizetype probe = std::min<qsizetype>(raw.size(), 64);
    bool even = true;
    bool odd = true;
    for (qsizetype i = 0; i < probe; i += 2) {
        even = even && raw[i] == 0 && raw[i + 1] != 0;
        odd = odd && raw[i + 1] == 0 && raw[i] != 0;
    }
    if (odd)
        return Utf16::LittleEndian;
    if (even)
        return Utf16::BigEndian;
    return Utf16::None;
}

// The 1-based line that holds offset in data, counting line ends as forEachLine does.
int lineOf(const QByteArray& data, qsizetype offset)
{
    int line = 0;
    TextLines::forEachLine(data, [&](const char* begin, qsizetype) {
        if (begin - data.constData() > offset)
            return false;
        ++line;
        return true;
    });
    return std::max(line, 1);
}

QString nulProblem(const QByteArray& bytes, qsizetype at)
{
    return QStringLiteral("it is not a plain text file (it holds a NUL byte in line %1)").arg(lineOf(bytes, at));
}

} // namespace

TextLines::FileText TextLines::fromFile(const QByteArray& raw)
{
    FileText text;
    Utf16 utf16 = Utf16::None;
    qsizetype skip = 0;
    if (raw.startsWith("\xEF\xBB\xBF")) {
        text.bytes = raw.mid(3);
    } else if (raw.startsWith("\xFF\xFE")) {
        utf16 = Utf16::LittleEndian;
        skip = 2;
    } else if (raw.startsWith("\xFE\xFF")) {
        utf16 = Utf16::BigEndian;
        skip = 2;
    } else {
        utf16 = utf16Without(raw);
        if (utf16 == Utf16::None)
            text.bytes = raw;
    }
    if (utf16 != Utf16::None) {
        QStringDecoder decoder(utf16 == Utf16::LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
            QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(QByteArrayView(raw).sliced(skip));
        if (decoder.hasError() || (raw.size() - skip) % 2 != 0) {
            text.problem = QStringLiteral("it is neither UTF-8 nor valid UTF-16 text");
            return text;
        }
        text.bytes = decoded.toUtf8();
    }
    const qsizetype nul = text.bytes.indexOf('\0');
    if (nul >= 0) {
        text.problem = nulProblem(text.bytes, nul);
        text.bytes.clear();
    }
    return text;
}
