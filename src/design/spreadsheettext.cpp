#include "spreadsheettext.h"

#include "codepage.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>

namespace quorvel {

namespace {

// The words of a caption, lower-cased: runs of letters and digits, parted by anything
// else and where a capital follows a small letter ("PerTap"); a slash is the word "per".
QStringList captionWords(QStringView caption)
{
    QStringList words{QString()};
    QChar previous;
    for (const QChar c : caption) {
        if (c == u'/')
            words << QStringLiteral("per") << QString();
        else if (!c.isLetterOrNumber())
            words << QString();
        else if (c.isUpper() && previous.isLower())
            words << QString(c.toLower());
        else
            words.last() += c.toLower();
        previous = c;
    }
    return words;
}

// Words people use for one another in captions.
const std::pair<const char *, const char *> synonyms[] = {
    {"persons", "people"}, {"person", "people"}, {"pipe", "pipeline"}};

} // namespace

// Captions compared on their letters and digits alone, units in brackets left out and
// synonyms read as one word: "Persons/tap (people)", "PeoplePerTap" and "# people per
// tap" are one caption.
QString normalCaption(const QString &caption)
{
    // Units in brackets left out: from an opening bracket to the next closing one.
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'(' || c == u'[') {
            qsizetype close = i + 1;
            while (close < caption.size() && caption[close] != u')' && caption[close] != u']')
                ++close;
            if (close < caption.size()) {
                i = close;
                continue;
            }
        }
        text += c;
    }
    QString normal;
    for (const QString &word : captionWords(text)) {
        const auto synonym = std::find_if(std::begin(synonyms), std::end(synonyms),
                                          [&](const auto &pair) { return word == QLatin1String(pair.first); });
        normal += synonym == std::end(synonyms) ? word : QString::fromLatin1(synonym->second);
    }
    return normal;
}

// A number of a decimal-comma file as the program reads numbers: the comma is the
// decimal mark, and a point may only separate thousands, between groups of three
// digits after a first group of one to three that is not 0 ("1.200,5" is 1200.5).
// Nothing for any other point: in "1.5" or "0.500" it may be a decimal point.
std::optional<QString> decimalCommaNumber(const QString &text)
{
    static const QRegularExpression thousands(QStringLiteral("^\\s*[+-]?[1-9][0-9]{0,2}(\\.[0-9]{3})+(,[0-9]*)?\\s*$"));
    if (!text.contains(u'.'))
        return QString(text).replace(u',', u'.');
    if (!thousands.match(text).hasMatch())
        return std::nullopt;
    return text.trimmed().remove(u'.').replace(u',', u'.');
}

// The records of a text: a line break inside quotes belongs to its field. Blank
// records are skipped; line numbers count the text's lines from 1.
QList<TextRecord> splitRecords(const QString &text)
{
    QList<TextRecord> records;
    bool quoted = false;
    bool blank = true; // the record holds only blanks so far
    int line = 1;
    int recordLine = 1;
    qsizetype start = 0;
    const auto close = [&](qsizetype end) {
        if (!blank)
            records.append(TextRecord{recordLine, start, end - start});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            blank = false;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            if (quoted)
                continue;
            close(c == u'\r' && text[i] == u'\n' ? i - 1 : i);
            start = i + 1;
            recordLine = line;
            blank = true;
        } else if (blank && !c.isSpace()) {
            blank = false;
        }
    }
    close(text.size());
    return records;
}

// Counts a character outside quotes.
qsizetype countOutsideQuotes(QStringView text, QChar wanted)
{
    qsizetype count = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == wanted)
            ++count;
    }
    return count;
}

QString decodeText(const QByteArray &bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes);
        encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8); // drops a byte-order mark
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeCodePage(bytes) : text;
}

QStringList splitFields(QStringView record, QChar delimiter)
{
    QStringList fields;
    QString field;
    bool quoted = false;     // inside a quoted part
    bool wasQuoted = false;  // the field began with a quote
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < record.size() && record[i + 1] == u'"')
                field += record[++i];
            else
                quoted = false;
        } else if (c == delimiter) {
            fields << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

namespace {

// "-12.5", "7", ".25", "3.": digits with at most one point and a leading minus, at most
// 15 digits and 22 after the point; none for anything else.
std::optional<double> plainDecimal(QStringView text)
{
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative)
        ++i;
    std::int64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + (c - u'0');
            decimals += point;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || decimals > 22)
        return std::nullopt;
    const double value = double(digits) / powersOfTen[decimals];
    return negative ? -value : value;
}

} // namespace

RecordFields::RecordFields(QStringView record, QChar delimiter)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (c == u'"') { // quoted fields: unquoted by splitFields, kept here
            fields_.clear();
            unquoted_ = splitFields(record, delimiter);
            for (const QString &field : std::as_const(unquoted_))
                fields_.append(field);
            return;
        }
        if (c == delimiter) {
            fields_.append(record.sliced(start, i - start));
            start = i + 1;
        }
    }
    fields_.append(record.sliced(start));
}

bool RecordFields::blank() const
{
    return std::all_of(fields_.begin(), fields_.end(), [](QStringView f) { return f.trimmed().isEmpty(); });
}

std::optional<double> fileNumber(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    // Plain decimals, by far the most of a file's numbers, are read here: with at most
    // 15 digits and 22 decimals, the digits as a whole number and the power of ten are
    // both exact in a double, so their quotient is the correctly rounded value, as any
    // reading gives it (Clinger's fast path). Others with an exponent or more digits go
    // to the standard library, and anything else (a sign from_chars does not take,
    // words such as "inf", out of range) to Qt, so that all accept the same texts.
    if (const std::optional<double> plain = plainDecimal(text))
        return plain;
    char ascii[32];
    const qsizetype size = text.size();
    bool simple = size > 0 && size <= qsizetype(sizeof ascii) && text.front() != u'+';
    for (qsizetype i = 0; simple && i < size; ++i) {
        const char16_t c = text[i].unicode();
        simple = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E';
        ascii[i] = char(c);
    }
    if (simple) {
        double value = 0;
        const auto [end, error] = std::from_chars(ascii, ascii + size, value);
        if (error == std::errc() && end == ascii + size)
            return value;
    }
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QStringList normalCaptions(const QStringList &captions)
{
    QStringList normal;
    normal.reserve(captions.size());
    for (const QString &caption : captions)
        normal << normalCaption(caption);
    return normal;
}

qsizetype captionColumn(const QStringList &normalFileCaptions, const QStringList &knownNormal)
{
    for (qsizetype c = 0; c < normalFileCaptions.size(); ++c) {
        if (knownNormal.contains(normalFileCaptions[c]))
            return c;
    }
    return -1;
}

} // namespace quorvel
