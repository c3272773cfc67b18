#include "assistant/QyroSSEParser.h"

#include "assistant/QyroStreamError.h"

#include <cstring>

namespace velmora {

namespace {

const QString messageEvent = QStringLiteral("message");

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// QString::fromUtf8 drops a leading byte-order mark; past the first line it is part of the line.
QString decodeLine(const char* start, qsizetype length) {
    if (length >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0)
        return QChar(0xFEFF) + QString::fromUtf8(start + 3, length - 3);
    return QString::fromUtf8(start, length);
}

} // namespace

QyroSSEParser::QyroSSEParser() : eventName_(messageEvent) {}

std::vector<QyroSSEFrame> QyroSSEParser::feed(const char* bytes, qsizetype size) {
    std::vector<QyroSSEFrame> frames;
    feed(bytes, size, frames);
    return frames;
}

void QyroSSEParser::feed(const char* bytes, qsizetype size, std::vector<QyroSSEFrame>& frames) {
    if (maxStreamBytes - totalBytes_ < size) throw QyroStreamError::limitExceeded();
    totalBytes_ += size;
    qsizetype i = 0;
    while (i < size) {
        if (skipNextLF_) {
            skipNextLF_ = false;
            if (bytes[i] == '\n') {
                ++i;
                continue;
            }
        }
        qsizetype end = i;
        while (end < size && !isLineEnd(bytes[end]))
            ++end;
        appendToLine(bytes + i, end - i);
        if (end == size) return;
        endLine(frames);
        skipNextLF_ = bytes[end] == '\r';
        i = end + 1;
    }
}

void QyroSSEParser::appendToLine(const char* bytes, qsizetype size) {
    if (size == 0) return;
    if (lineBytes_.size() + size > maxLineBytes) throw QyroStreamError::limitExceeded();
    lineBytes_.append(bytes, size);
}

void QyroSSEParser::endLine(std::vector<QyroSSEFrame>& frames) {
    currentEventBytes_ += lineBytes_.size() + 1;
    if (currentEventBytes_ > maxEventBytes) throw QyroStreamError::limitExceeded();
    if (!isValidUtf8(lineBytes_.constData(), lineBytes_.size())) throw QyroStreamError::invalidUTF8();

    const char* start = lineBytes_.constData();
    qsizetype length = lineBytes_.size();
    if (atBeginning_) {
        atBeginning_ = false;
        if (length >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) {
            start += 3;
            length -= 3;
        }
    }
    if (length == 0) {
        if (dataLines_ > 0) frames.push_back(QyroSSEFrame{eventName_, data_});
        if (eventName_ != messageEvent) eventName_ = messageEvent;
        data_.clear();
        dataLines_ = 0;
        currentEventBytes_ = 0;
    } else if (start[0] != ':') {
        processField(decodeLine(start, length));
    }
    lineBytes_.resize(0); // keeps the capacity
}

void QyroSSEParser::processField(QStringView line) {
    const qsizetype colon = line.indexOf(u':');
    const QStringView name = colon < 0 ? line : line.left(colon);
    QStringView value = colon < 0 ? QStringView() : line.mid(colon + 1);
    if (value.startsWith(u' ')) value = value.mid(1);
    if (name == u"event") {
        eventName_ = value.isEmpty() ? messageEvent : value.toString();
    } else if (name == u"data") {
        if (dataLines_ > 0) data_.append(u'\n');
        data_.append(value);
        ++dataLines_;
    }
}

bool QyroSSEParser::hasPendingInput() const {
    return !lineBytes_.isEmpty() || dataLines_ > 0 || eventName_ != messageEvent;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool QyroSSEParser::isValidUtf8(const char* bytes, qsizetype size) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (size - i <= extra) return false;
        if (s[i + 1] < low || s[i + 1] > high) return false;
        for (int k = 2; k <= extra; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace velmora
