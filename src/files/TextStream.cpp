#include "files/TextStream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

#include "files/AnsiTable.h"
#include "text/CodePage.h"

namespace lexicor {
namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr std::size_t kBlockSize = 64 * 1024;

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
    m_blockPos = m_blockCount = 0;
    m_lossyConversion = false;
    m_encoding = TextEncoding::Ansi;
    // Only regular files: a pipe would block the open (a file search must not hang on
    // one) and a device such as /dev/zero would never end.
    m_fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd >= 0) {
        struct stat st;
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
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
    m_bufferIndex = -1;
    m_bufferCount = 0;
    if (m_fd < 0) {
        return false;
    }
    if (m_blockPos == m_blockCount) {
        if (!m_block) {
            m_block = std::make_unique<unsigned char[]>(kBlockSize);
        }
        ssize_t n;
        do {
            n = ::read(m_fd, m_block.get(), kBlockSize);
        } while (n < 0 && errno == EINTR);
        // A read error counts as the end of the file.
        if (n <= 0) {
            m_blockPos = m_blockCount = 0;
            return false;
        }
        m_blockPos = 0;
        m_blockCount = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min<std::size_t>(m_buffer.size(), m_blockCount - m_blockPos);
    std::memcpy(m_buffer.data(), m_block.get() + m_blockPos, n);
    m_blockPos += n;
    m_bufferCount = static_cast<std::int32_t>(n);
    return true;
}

void TextStream::rewind() {
    ::lseek(m_fd, 0, SEEK_SET);
    m_blockPos = m_blockCount = 0;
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

const AnsiTable* TextStream::table() {
    if (!m_tableKnown) {
        m_table = ansiTable(m_codePage);
        m_tableKnown = true;
    }
    return m_table;
}

void TextStream::scanBytes(std::string& out) {
    const unsigned char* begin = m_buffer.data() + m_bufferIndex + 1;
    const unsigned char* end = m_buffer.data() + m_bufferCount;
    const unsigned char* p = begin;
    while (p < end && *p != '\r' && *p != '\n') {
        ++p;
    }
    out.append(begin, p);
    m_bufferIndex += static_cast<std::int32_t>(p - begin);
}

void TextStream::scanChars(std::u16string& out) {
    const unsigned char* b = m_buffer.data();
    switch (m_encoding) {
    case TextEncoding::Ansi:
        break;
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LE: {
        const bool big = m_encoding == TextEncoding::Utf16BE;
        const std::int32_t first = m_bufferIndex + 1;
        std::int32_t i = first;
        for (; i + 1 < m_bufferCount; i += 2) {
            const char16_t c =
                static_cast<char16_t>(big ? (b[i] << 8 | b[i + 1]) : (b[i + 1] << 8 | b[i]));
            if (c == kCR || c == kLF) {
                break;
            }
        }
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>((i - first) / 2));
        char16_t* dest = out.data() + at;
        for (std::int32_t j = first; j < i; j += 2) {
            *dest++ = static_cast<char16_t>(big ? (b[j] << 8 | b[j + 1]) : (b[j + 1] << 8 | b[j]));
        }
        m_bufferIndex = i - 1;
        break;
    }
    case TextEncoding::Utf8:
        while (m_bufferIndex + 1 < m_bufferCount) {
            const unsigned char c = b[m_bufferIndex + 1];
            if (c >= 0x80 || c == '\r' || c == '\n') {
                break;
            }
            out.push_back(c);
            ++m_bufferIndex;
        }
        break;
    }
}

// Any of CR LF, LF and CR ends a line. The character that ended a line is kept back,
// and the next line first swallows it (with the LF of a CR LF). A NUL is an ordinary
// character here: the end is known from atEnd, never from the value 0. Runs of plain
// characters are taken straight from the buffer; what they skip is exactly what
// reading them one by one would have read.
template <typename Line>
bool TextStream::readLineOf(Line& out) {
    if (m_atEnd) {
        return false;
    }
    constexpr bool bytes = std::is_same_v<Line, std::string>;
    char16_t c = nextOf(bytes);
    if (m_firstLine) {
        m_firstLine = false;
    } else {
        if (c == kCR) {
            c = nextOf(bytes);
        }
        if (c == kLF && !m_atEnd) {
            c = nextOf(bytes);
        }
    }
    out.clear();
    while (!m_atEnd && c != kCR && c != kLF) {
        out.push_back(static_cast<typename Line::value_type>(c));
        if constexpr (bytes) {
            scanBytes(out);
        } else {
            scanChars(out);
        }
        c = nextOf(bytes);
    }
    m_pushbackChar = c;
    m_havePushback = !m_atEnd;
    return true;
}

bool TextStream::readBytesLine(std::string& out) {
    return readLineOf(out);
}

bool TextStream::readCharLine(std::u16string& out) {
    return readLineOf(out);
}

bool TextStream::readLine(std::u16string& out) {
    if (m_encoding != TextEncoding::Ansi) {
        return readCharLine(out);
    }
    if (!readBytesLine(m_bytes)) {
        return false;
    }
    if (const AnsiTable* t = table()) {
        out.resize(m_bytes.size());
        for (std::size_t i = 0; i < m_bytes.size(); ++i) {
            out[i] = t->toWide[static_cast<unsigned char>(m_bytes[i])];
        }
    } else {
        out = text::toWide(m_bytes, m_codePage);
    }
    return true;
}

bool TextStream::readNarrowLine(std::string& out) {
    if (m_encoding == TextEncoding::Ansi) {
        return readBytesLine(out);
    }
    std::u16string wide;
    if (!readCharLine(wide)) {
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
    m_unmappable = false;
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
    if (!m_failed && !m_out->write(m_buffer.data(), bufferUsed())) {
        m_failed = true;
        m_error = m_out->error();
    }
    m_bufferIndex = -1;
}

void TextStream::putBytesAcross(const char* data, std::size_t size) {
    while (size > 0) {
        if (m_bufferIndex + 1 >= kBufferSize) {
            flushBuffer();
        }
        const std::size_t room = static_cast<std::size_t>(kBufferSize - (m_bufferIndex + 1));
        const std::size_t n = size < room ? size : room;
        std::memcpy(m_buffer.data() + m_bufferIndex + 1, data, n);
        m_bufferIndex += static_cast<std::int32_t>(n);
        data += n;
        size -= n;
    }
}

void TextStream::writeText(std::u16string_view s) {
    if (!m_out) {
        return;
    }
    switch (m_encoding) {
    case TextEncoding::Ansi: {
        // Through the table while every character has its byte; the rest of the text
        // goes to the converter, which decides about defaults and the lossy flag.
        const AnsiTable* t = table();
        std::size_t i = 0;
        if (t) {
            // Straight into the buffer, as much as fits at a time; a full buffer is
            // written out and emptied first.
            // Locals throughout: stores through a byte pointer could alias any member.
            const std::int16_t* const toByte = t->toByte->data();
            const char16_t* const chars = s.data();
            const std::size_t size = s.size();
            bool mapped = true;
            while (mapped && i < size) {
                if (m_bufferIndex + 1 >= kBufferSize) {
                    flushBuffer();
                }
                const std::size_t used = bufferUsed();
                const std::size_t stop = std::min(size, i + (kBufferSize - used));
                unsigned char* const start = m_buffer.data() + used;
                unsigned char* out = start;
                for (; i < stop; ++i) {
                    const int b = toByte[chars[i]];
                    if (b < 0) {
                        mapped = false;
                        break;
                    }
                    *out++ = static_cast<unsigned char>(b);
                }
                m_bufferIndex += static_cast<std::int32_t>(out - start);
            }
        }
        if (i < s.size()) {
            // Past the table only characters without an exact byte are left; without a
            // table the converter's round trip decides.
            m_unmappable = m_unmappable || t != nullptr || !text::isAnsiRepresentable(s.substr(i));
            const std::string rest =
                text::toAnsi(s.substr(i), m_codePage, m_defaultChar, &m_lossyConversion);
            putBytes(rest.data(), rest.size());
        }
        break;
    }
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LE: {
        const bool big = m_encoding == TextEncoding::Utf16BE;
        if (big == (std::endian::native == std::endian::big)) {
            // The units are already in the file's byte order.
            putBytes(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(char16_t));
            break;
        }
        char bytes[512];
        for (std::size_t i = 0; i < s.size();) {
            std::size_t n = 0;
            for (; i < s.size() && n < sizeof bytes; ++i, n += 2) {
                const char16_t c = s[i];
                bytes[n + (big ? 1 : 0)] = static_cast<char>(c & 0xFF);
                bytes[n + (big ? 0 : 1)] = static_cast<char>(c >> 8);
            }
            putBytes(bytes, n);
        }
        break;
    }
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
    if (!m_out) {
        return;
    }
    static constexpr char kAnsi[] = {'\r', '\n'};
    static constexpr char kBig[] = {'\0', '\r', '\0', '\n'};
    static constexpr char kLittle[] = {'\r', '\0', '\n', '\0'};
    switch (m_encoding) {
    case TextEncoding::Ansi:
    case TextEncoding::Utf8:
        putBytes(kAnsi, sizeof kAnsi);
        break;
    case TextEncoding::Utf16BE:
        putBytes(kBig, sizeof kBig);
        break;
    case TextEncoding::Utf16LE:
        putBytes(kLittle, sizeof kLittle);
        break;
    }
}

void TextStream::discard() {
    if (m_out) {
        m_out->discard();
        m_out.reset();
    }
    m_bufferIndex = -1;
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
