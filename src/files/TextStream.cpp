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
#include "text/StrictUtf8.h"

namespace lexicor {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// Reads the whole file ahead of the reading proper, with pread so that the reader's
// own position stays where it is. A read error counts as not UTF-8: ANSI loses no byte.
bool isWellFormedUtf8File(int fd) {
    constexpr std::size_t kLongestSequence = 4;
    std::string block(kBlockSize + kLongestSequence, '\0');
    std::size_t kept = 0; // the start of a sequence that the last block cut short
    off_t offset = 0;
    for (;;) {
        ssize_t n;
        do {
            n = ::pread(fd, block.data() + kept, kBlockSize, offset);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return kept == 0;
        }
        offset += n;
        const std::string_view bytes(block.data(), kept + static_cast<std::size_t>(n));
        const std::size_t whole = text::wellFormedUtf8Length(bytes);
        kept = bytes.size() - whole;
        // A cut sequence is shorter: four bytes that do not start one hold a broken one.
        if (kept >= kLongestSequence) {
            return false;
        }
        std::memmove(block.data(), block.data() + whole, kept);
    }
}

} // namespace

TextStream::~TextStream() {
    close();
}

bool TextStream::openForReading(const std::u16string& path, Unmarked unmarked) {
    return openForReading(toFsPath(path), unmarked);
}

bool TextStream::openForReading(const std::filesystem::path& path, Unmarked unmarked) {
    close();
    m_inPos = m_inEnd = m_mark = 0;
    m_fileEnded = false;
    m_fileSize = 0;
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
        } else {
            m_fileSize = static_cast<std::uint64_t>(st.st_size);
        }
    }
    m_atEnd = m_fd < 0;
    if (m_fd >= 0) {
        detectEncoding(unmarked);
    }
    return m_fd >= 0;
}

bool TextStream::refill() {
    if (m_fileEnded || m_fd < 0) {
        return false;
    }
    const std::size_t kept = m_inEnd - m_mark;
    if (m_mark > 0) {
        std::memmove(m_in.get(), inBytes() + m_mark, kept);
        m_inPos -= m_mark;
        m_inEnd = kept;
        m_mark = 0;
    }
    if (kept == m_inCapacity) {
        // One line (or the lines of one readLines) longer than the buffer.
        const std::size_t capacity = std::max(kBlockSize, 2 * m_inCapacity);
        auto bigger = std::make_unique_for_overwrite<char16_t[]>(capacity / sizeof(char16_t));
        if (kept > 0) {
            std::memcpy(bigger.get(), m_in.get(), kept);
        }
        m_in = std::move(bigger);
        m_inCapacity = capacity;
        if (m_decoded) {
            fitDecoded();
        }
    }
    ssize_t n;
    do {
        n = ::read(m_fd, reinterpret_cast<unsigned char*>(m_in.get()) + m_inEnd,
                   m_inCapacity - m_inEnd);
    } while (n < 0 && errno == EINTR);
    // A read error counts as the end of the file.
    if (n <= 0) {
        m_fileEnded = true;
        return false;
    }
    m_inEnd += static_cast<std::size_t>(n);
    return true;
}

void TextStream::detectEncoding(Unmarked unmarked) {
    while (m_inEnd < 3 && refill()) {
    }
    const unsigned char* b = inBytes();
    if (m_inEnd >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        m_encoding = TextEncoding::Utf16LE;
        m_inPos = 2;
    } else if (m_inEnd >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        m_encoding = TextEncoding::Utf16BE;
        m_inPos = 2;
    } else if (m_inEnd >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        m_encoding = TextEncoding::Utf8;
        m_inPos = 3;
    } else {
        m_encoding = unmarked == Unmarked::Utf8WhenWellFormed && isWellFormedUtf8File(m_fd)
                         ? TextEncoding::Utf8
                         : TextEncoding::Ansi;
        m_inPos = 0;
    }
    m_mark = m_inPos;
}

const AnsiTable* TextStream::table() {
    if (!m_tableKnown) {
        m_table = ansiTable(m_codePage);
        m_tableKnown = true;
    }
    return m_table;
}

bool TextStream::nativeUnits() const {
    return m_encoding == (std::endian::native == std::endian::little ? TextEncoding::Utf16LE
                                                                     : TextEncoding::Utf16BE);
}

bool TextStream::isLineEnd(std::size_t i, char16_t which) const {
    const unsigned char* b = inBytes();
    switch (m_encoding) {
    case TextEncoding::Ansi:
    case TextEncoding::Utf8:
        return b[i] == which;
    case TextEncoding::Utf16LE:
        return b[i] == which && b[i + 1] == 0;
    case TextEncoding::Utf16BE:
        return b[i] == 0 && b[i + 1] == which;
    }
    return false;
}

bool TextStream::asciiKeptByTable() {
    if (m_asciiKept < 0) {
        const AnsiTable* t = table();
        bool kept = t != nullptr;
        for (int b = 0; kept && b < 256; ++b) {
            kept = (b < 0x80) == (t->toWide[b] < 0x80) && (b >= 0x80 || t->toWide[b] == b);
        }
        m_asciiKept = kept ? 1 : 0;
    }
    return m_asciiKept == 1;
}

void TextStream::fitDecoded() {
    if (m_decodedCapacity >= m_inCapacity) {
        return;
    }
    auto bigger = std::make_unique_for_overwrite<char16_t[]>(m_inCapacity);
    if (m_decoded) {
        std::copy(m_decoded.get(), m_decoded.get() + m_decodedCapacity, bigger.get());
    }
    m_decoded = std::move(bigger);
    m_decodedCapacity = m_inCapacity;
}

void TextStream::watchFor(const AsciiSet& set) {
    for (std::size_t c = 0; c < set.size(); ++c) {
        m_classes[c] = set[c] ? kWatched : 0;
    }
    m_classes['\r'] = m_classes['\n'] = kLineEnd;
    m_watching = true;
}

// A line ends at a CR or LF byte in every 8-bit encoding: a UTF-8 sequence never
// takes an ASCII byte, so a damaged one cannot swallow a line end. Watching, a line
// of UTF-8 with any byte above ASCII counts as seen: what it decodes to is not plain
// from its bytes.
template <bool Watch>
std::size_t TextStream::scanLine(std::size_t i, bool& found, bool& saw) const {
    const unsigned char* b = inBytes();
    const std::size_t end = m_inEnd;
    found = false;
    switch (m_encoding) {
    case TextEncoding::Ansi: {
        // Locals: the compiler cannot tell that stores of characters leave them alone.
        char16_t* const decoded = Watch ? m_decoded.get() : nullptr;
        const char16_t* const toWide = Watch ? m_table->toWide.data() : nullptr;
        const std::size_t mark = m_mark;
        for (; i < end; ++i) {
            const unsigned char c = b[i];
            if constexpr (Watch) {
                // The caller has checked that the code page maps bytes above ASCII
                // above it.
                if (c < 0x80 && m_classes[c] != 0) {
                    if (m_classes[c] == kLineEnd) {
                        found = true;
                        return i;
                    }
                    saw = true;
                }
                decoded[i - mark] = toWide[c];
            } else if (c <= '\r' && (c == '\r' || c == '\n')) {
                found = true;
                return i;
            }
        }
        return i;
    }
    case TextEncoding::Utf8:
        for (; i < end; ++i) {
            const unsigned char c = b[i];
            if (c >= 0x80) {
                if constexpr (Watch) {
                    saw = true;
                }
            } else if (c == '\r' || c == '\n') {
                found = true;
                return i;
            } else if constexpr (Watch) {
                saw = saw || m_classes[c] != 0;
            }
        }
        return i;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const std::size_t low = m_encoding == TextEncoding::Utf16LE ? 0 : 1;
        for (; i + 1 < end; i += 2) {
            const unsigned char c = b[i + low];
            if constexpr (Watch) {
                if (c < 0x80 && b[i + 1 - low] == 0 && m_classes[c] != 0) {
                    if (m_classes[c] == kLineEnd) {
                        found = true;
                        return i;
                    }
                    saw = true;
                }
            } else if (c <= '\r' && (c == '\r' || c == '\n') && b[i + 1 - low] == 0) {
                found = true;
                return i;
            }
        }
        return i;
    }
    }
    return i;
}

// Any of CR LF, LF and CR ends a line, and after the last line end comes one more
// line, empty when the file ends there. A NUL is an ordinary character.
template <bool Watch>
bool TextStream::nextLine(LineSpan& line, bool& saw) {
    if (m_atEnd) {
        return false;
    }
    const std::size_t unit =
        m_encoding == TextEncoding::Utf16LE || m_encoding == TextEncoding::Utf16BE ? 2 : 1;
    const std::size_t begin = m_inPos - m_mark;
    std::size_t i = m_inPos;
    bool found = false;
    for (;;) {
        i = scanLine<Watch>(i, found, saw);
        if (found) {
            break;
        }
        const std::size_t mark = m_mark;
        const bool more = refill();
        i -= mark - m_mark;
        if (!more) {
            // What is left is a unit or sequence the file cut short.
            line = {begin, i - m_mark};
            m_inPos = m_inEnd;
            m_atEnd = true;
            return true;
        }
    }
    line = {begin, i - m_mark};
    const bool cr = isLineEnd(i, u'\r');
    i += unit;
    if (cr) {
        if (i + unit > m_inEnd) {
            const std::size_t mark = m_mark;
            refill();
            i -= mark - m_mark;
        }
        if (i + unit <= m_inEnd && isLineEnd(i, u'\n')) {
            i += unit;
        }
    }
    m_inPos = i;
    return true;
}

void TextStream::appendDecoded(const unsigned char* bytes, std::size_t size, std::u16string& out) {
    const std::size_t at = out.size();
    switch (m_encoding) {
    case TextEncoding::Ansi:
        if (const AnsiTable* t = table()) {
            out.resize(at + size);
            char16_t* dest = out.data() + at;
            for (std::size_t i = 0; i < size; ++i) {
                dest[i] = t->toWide[bytes[i]];
            }
        } else {
            out +=
                text::toWide(std::string(reinterpret_cast<const char*>(bytes), size), m_codePage);
        }
        break;
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LE: {
        out.resize(at + size / 2);
        char16_t* dest = out.data() + at;
        if (nativeUnits()) {
            std::memcpy(dest, bytes, size / 2 * sizeof(char16_t));
            break;
        }
        const bool big = m_encoding == TextEncoding::Utf16BE;
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            *dest++ = static_cast<char16_t>(big ? (bytes[i] << 8 | bytes[i + 1])
                                                : (bytes[i + 1] << 8 | bytes[i]));
        }
        break;
    }
    case TextEncoding::Utf8: {
        const std::string_view line(reinterpret_cast<const char*>(bytes), size);
        for (std::size_t i = 0; i < size;) {
            char32_t c;
            const std::size_t length = text::decodeUtf8Strict(line, i, c);
            if (length == 0) {
                // Each byte that starts no well-formed sequence stands for itself.
                out.push_back(u'\uFFFD');
                ++i;
            } else {
                text::appendUtf16(out, c);
                i += length;
            }
        }
        break;
    }
    }
}

bool TextStream::readLine(std::u16string& out) {
    m_mark = m_inPos;
    LineSpan line;
    if (m_encoding == TextEncoding::Ansi && asciiKeptByTable()) {
        // Decoding in the scan, and copying the line out in one piece, is faster than
        // decoding it into out after the scan.
        fitDecoded();
        bool saw = false;
        if (!nextLine<true>(line, saw)) {
            return false;
        }
        out.assign(m_decoded.get() + line.begin, line.end - line.begin);
        return true;
    }
    if (!nextLine(line)) {
        return false;
    }
    out.clear();
    appendDecoded(inBytes() + m_mark + line.begin, line.end - line.begin, out);
    return true;
}

bool TextStream::readNarrowLine(std::string& out) {
    if (m_encoding != TextEncoding::Ansi) {
        if (!readLine(m_wide)) {
            return false;
        }
        out = text::toAnsi(m_wide, m_codePage, m_defaultChar, &m_lossyConversion);
        return true;
    }
    m_mark = m_inPos;
    LineSpan line;
    if (!nextLine(line)) {
        return false;
    }
    out.assign(reinterpret_cast<const char*>(inBytes()) + m_mark + line.begin,
               line.end - line.begin);
    return true;
}

bool TextStream::readLines(std::span<std::u16string_view> lines) {
    unsigned clean = 0;
    return readLinesOf<false>(lines, clean);
}

bool TextStream::readLines(std::span<std::u16string_view> lines, unsigned& clean) {
    if (!m_watching || (m_encoding == TextEncoding::Ansi && !asciiKeptByTable())) {
        clean = 0;
        return readLinesOf<false>(lines, clean);
    }
    return readLinesOf<true>(lines, clean);
}

template <bool Watch>
bool TextStream::readLinesOf(std::span<std::u16string_view> lines, unsigned& clean) {
    std::array<LineSpan, kMaxLines> spans;
    const std::size_t count = std::min(lines.size(), kMaxLines);
    m_mark = m_inPos;
    clean = 0;
    const bool decodedInScan = Watch && m_encoding == TextEncoding::Ansi;
    if (decodedInScan) {
        fitDecoded();
    }
    std::size_t read = 0;
    for (; read < count; ++read) {
        bool saw = false;
        if (!nextLine<Watch>(spans[read], saw)) {
            break;
        }
        if (Watch && !saw) {
            clean |= 1u << read;
        }
    }
    // The lines the file ended before are empty.
    const bool complete = read == count;
    for (std::size_t k = read; k < count; ++k) {
        spans[k] = {};
    }
    if (decodedInScan) {
        for (std::size_t k = 0; k < count; ++k) {
            lines[k] = {m_decoded.get() + spans[k].begin, spans[k].end - spans[k].begin};
        }
        return complete;
    }
    const unsigned char* base = inBytes() + m_mark;
    if (nativeUnits()) {
        for (std::size_t k = 0; k < count; ++k) {
            lines[k] = {reinterpret_cast<const char16_t*>(base + spans[k].begin),
                        (spans[k].end - spans[k].begin) / 2};
        }
        return complete;
    }
    std::array<std::size_t, kMaxLines + 1> ends{};
    m_lines.clear();
    for (std::size_t k = 0; k < count; ++k) {
        appendDecoded(base + spans[k].begin, spans[k].end - spans[k].begin, m_lines);
        ends[k + 1] = m_lines.size();
    }
    for (std::size_t k = 0; k < count; ++k) {
        lines[k] = std::u16string_view(m_lines).substr(ends[k], ends[k + 1] - ends[k]);
    }
    return complete;
}

bool TextStream::openForWriting(const std::u16string& path, TextEncoding encoding) {
    return openForWriting(toFsPath(path), encoding);
}

void TextStream::startWriting(TextEncoding encoding) {
    close();
    m_failed = false;
    m_error = 0;
    m_lossyConversion = false;
    m_unmappable = false;
    m_bufferIndex = -1;
    m_encoding = encoding;
}

void TextStream::openForMemory(TextEncoding encoding, std::string storage) {
    startWriting(encoding);
    m_memory = std::move(storage);
    m_toMemory = true;
}

std::string TextStream::takeBytes() {
    flushBuffer();
    m_toMemory = false;
    return std::move(m_memory);
}

bool TextStream::openForWriting(const std::filesystem::path& path, TextEncoding encoding) {
    startWriting(encoding);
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
    if (m_toMemory) {
        m_memory.append(reinterpret_cast<const char*>(m_buffer.data()), bufferUsed());
    } else if (!m_failed && !m_out->write(m_buffer.data(), bufferUsed())) {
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
    if (!isWriting()) {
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
    case TextEncoding::Utf8: {
        // Half a pair has no UTF-8 form and comes out as U+FFFD.
        std::string bytes;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char32_t c = s[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
                s[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
            }
            text::appendUtf8(bytes, c);
        }
        putBytes(bytes.data(), bytes.size());
        break;
    }
    }
}

void TextStream::writeNewline() {
    if (!isWriting()) {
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

void TextStream::writeLinesOneByOne(std::span<const std::u16string_view> lines) {
    for (std::u16string_view line : lines) {
        writeText(line);
        writeNewline();
    }
}

void TextStream::discard() {
    if (m_out) {
        m_out->discard();
        m_out.reset();
    }
    m_toMemory = false;
    m_memory.clear();
    m_bufferIndex = -1;
}

bool TextStream::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        m_atEnd = true;
        m_in.reset();
        m_inCapacity = 0;
        m_decoded.reset();
        m_decodedCapacity = 0;
        return true;
    }
    if (m_toMemory) {
        discard();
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
