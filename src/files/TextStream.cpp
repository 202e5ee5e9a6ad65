#include "files/TextStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/CodePage.h"

namespace lexicor {
namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';

} // namespace

TextStream::~TextStream() {
    close();
}

bool TextStream::openForReading(const std::u16string& path) {
    return openForReading(toFsPath(path));
}

bool TextStream::openForReading(const std::filesystem::path& path) {
    close();
    m_firstLine = true;
    m_havePushback = false;
    m_bufferIndex = -1;
    m_bufferCount = 0;
    m_lossyConversion = false;
    m_encoding = TextEncoding::Ansi;
    m_fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd >= 0) {
        struct stat st;
        if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    m_atEnd = m_fd < 0;
    if (m_fd >= 0) {
        detectEncoding();
    }
    return m_fd >= 0;
}

bool TextStream::fillBuffer() {
    if (m_fd < 0) {
        return false;
    }
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (n < 0 && errno == EINTR);
    // A read error counts as the end of the file.
    if (n <= 0) {
        m_bufferIndex = -1;
        m_bufferCount = 0;
        return false;
    }
    m_bufferIndex = -1;
    m_bufferCount = static_cast<std::int32_t>(n);
    return true;
}

void TextStream::rewind() {
    ::lseek(m_fd, 0, SEEK_SET);
    m_bufferIndex = -1;
    m_bufferCount = 0;
    m_firstLine = true;
    m_atEnd = false;
    m_havePushback = false;
}

void TextStream::detectEncoding() {
    const unsigned char b0 = readByte();
    const unsigned char b1 = readByte();
    if (!m_atEnd && b0 == 0xFF && b1 == 0xFE) {
        m_encoding = TextEncoding::Utf16LE;
    } else if (!m_atEnd && b0 == 0xFE && b1 == 0xFF) {
        m_encoding = TextEncoding::Utf16BE;
    } else if (!m_atEnd && b0 == 0xEF && b1 == 0xBB && readByte() == 0xBF && !m_atEnd) {
        m_encoding = TextEncoding::Utf8;
    } else {
        m_encoding = TextEncoding::Ansi;
        rewind();
    }
}

char16_t TextStream::readChar() {
    switch (m_encoding) {
    case TextEncoding::Ansi:
        return readByte();
    case TextEncoding::Utf16BE: {
        const char16_t hi = readByte();
        return static_cast<char16_t>(hi << 8 | readByte());
    }
    case TextEncoding::Utf16LE: {
        const char16_t lo = readByte();
        return static_cast<char16_t>(readByte() << 8 | lo);
    }
    case TextEncoding::Utf8: {
        const unsigned b0 = readByte();
        if (b0 < 0x80) {
            return static_cast<char16_t>(b0);
        }
        if ((b0 & 0xE0) == 0xC0) {
            const unsigned b1 = readByte();
            return static_cast<char16_t>((b0 & 0x1F) << 6 | (b1 & 0x3F));
        }
        if ((b0 & 0xF0) == 0xE0) {
            const unsigned b1 = readByte();
            const unsigned b2 = readByte();
            return static_cast<char16_t>((b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F));
        }
        // A stray continuation byte or a four-byte lead: nothing more is consumed.
        return u'\uFFFD';
    }
    }
    return 0;
}

// Any of CR LF, LF and CR ends a line. The character that ended a line is kept back,
// and the next line first swallows it (with the LF of a CR LF). A NUL is an ordinary
// character here: the end is known from atEnd, never from the value 0.
template <typename Line, typename Next>
bool TextStream::readRawLine(Line& out, Next next) {
    if (m_atEnd) {
        return false;
    }
    auto get = [&]() -> char16_t {
        if (m_havePushback) {
            m_havePushback = false;
            return m_pushbackChar;
        }
        return next();
    };
    char16_t c = get();
    if (m_firstLine) {
        m_firstLine = false;
    } else {
        if (c == kCR) {
            c = get();
        }
        if (c == kLF && !m_atEnd) {
            c = get();
        }
    }
    out.clear();
    while (!m_atEnd && c != kCR && c != kLF) {
        out.push_back(static_cast<typename Line::value_type>(c));
        c = get();
    }
    m_pushbackChar = c;
    m_havePushback = !m_atEnd;
    return true;
}

bool TextStream::readLine(std::u16string& out) {
    if (m_encoding == TextEncoding::Ansi) {
        std::string bytes;
        if (!readRawLine(bytes, [this] { return static_cast<char16_t>(readByte()); })) {
            return false;
        }
        out = text::toWide(bytes, m_codePage);
        return true;
    }
    return readRawLine(out, [this] { return readChar(); });
}

bool TextStream::readNarrowLine(std::string& out) {
    if (m_encoding == TextEncoding::Ansi) {
        return readRawLine(out, [this] { return static_cast<char16_t>(readByte()); });
    }
    std::u16string wide;
    if (!readRawLine(wide, [this] { return readChar(); })) {
        return false;
    }
    out = text::toAnsi(wide, m_codePage, m_defaultChar, &m_lossyConversion);
    return true;
}

bool TextStream::openForWriting(const std::u16string& path, TextEncoding encoding) {
    return openForWriting(toFsPath(path), encoding);
}

bool TextStream::openForWriting(const std::filesystem::path& path, TextEncoding encoding) {
    close();
    m_failed = false;
    m_error = 0;
    m_lossyConversion = false;
    m_bufferIndex = -1;
    m_encoding = encoding;
    m_out = std::make_unique<AtomicFile>();
    if (!m_out->open(path)) {
        m_error = m_out->error();
        m_failed = true;
        m_out.reset();
        return false;
    }
    switch (encoding) {
    case TextEncoding::Ansi:
        break;
    case TextEncoding::Utf16BE:
        putByte('\xFE');
        putByte('\xFF');
        break;
    case TextEncoding::Utf16LE:
        putByte('\xFF');
        putByte('\xFE');
        break;
    case TextEncoding::Utf8:
        putByte('\xEF');
        putByte('\xBB');
        putByte('\xBF');
        break;
    }
    return true;
}

void TextStream::flushBuffer() {
    if (m_bufferIndex < 0) {
        return;
    }
    if (!m_failed && !m_out->write(m_buffer.data(), static_cast<std::size_t>(m_bufferIndex + 1))) {
        m_failed = true;
        m_error = m_out->error();
    }
    m_bufferIndex = -1;
}

void TextStream::writeText(std::u16string_view s) {
    if (!m_out) {
        return;
    }
    switch (m_encoding) {
    case TextEncoding::Ansi:
        for (char b : text::toAnsi(s, m_codePage, m_defaultChar, &m_lossyConversion)) {
            putByte(b);
        }
        break;
    case TextEncoding::Utf16BE:
        for (char16_t c : s) {
            putByte(static_cast<char>(c >> 8));
            putByte(static_cast<char>(c & 0xFF));
        }
        break;
    case TextEncoding::Utf16LE:
        for (char16_t c : s) {
            putByte(static_cast<char>(c & 0xFF));
            putByte(static_cast<char>(c >> 8));
        }
        break;
    case TextEncoding::Utf8:
        // Unit by unit, so surrogate halves come out as three bytes each and read back
        // into the same pair.
        for (char16_t c : s) {
            if (c < 0x80) {
                putByte(static_cast<char>(c));
            } else if (c < 0x800) {
                putByte(static_cast<char>(0xC0 | c >> 6));
                putByte(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                putByte(static_cast<char>(0xE0 | c >> 12));
                putByte(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                putByte(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        break;
    }
}

void TextStream::writeNewline() {
    writeText(u"\r\n");
}

bool TextStream::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        m_atEnd = true;
        return true;
    }
    if (!m_out) {
        return !m_failed;
    }
    flushBuffer();
    bool ok = !m_failed;
    if (ok && !m_out->commit()) {
        ok = false;
        m_failed = true;
        m_error = m_out->error();
    }
    m_out.reset();
    return ok;
}

} // namespace lexicor
