#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "files/AnsiTable.h"
#include "files/AtomicFile.h"

namespace lexicor {

enum class TextEncoding : int {
    Ansi = 0,    // the ANSI code page in codePage()
    Utf16BE = 1, // with the mark FE FF
    Utf16LE = 2, // with the mark FF FE
    Utf8 = 3,    // with the mark EF BB BF
};

// Reads or writes a text file line by line. A reader detects the encoding from a
// byte-order mark (none means ANSI unless the reader is told otherwise); a writer writes the mark
// of the encoding it is given. In memory all text is UTF-16. One object is either a reader or a
// writer.
//
// A writer never touches its target before close(): the text goes to an AtomicFile,
// and close() reports whether every byte reached the disk and replaced the target.
class TextStream {
public:
    // As large as the crash-safe file's own buffer, which then writes a full one of
    // ours to the disk without copying it.
    static constexpr int kBufferSize = 64 * 1024;

    TextStream() = default;
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;
    // Closes (a writer commits what it wrote, as close() does).
    ~TextStream();

    // Reader.
    // What a file without a byte-order mark is taken to be. Our own files without one
    // are ANSI whatever their bytes; a text file from elsewhere is UTF-8 more often
    // than not, and the bytes of the whole file decide.
    enum class Unmarked { Ansi, Utf8WhenWellFormed };
    bool openForReading(const std::u16string& path, Unmarked unmarked = Unmarked::Ansi);
    bool openForReading(const std::filesystem::path& path, Unmarked unmarked = Unmarked::Ansi);
    bool atEnd() const { return m_atEnd; }
    // The size of the file being read, as it was when it was opened.
    std::uint64_t fileSize() const { return m_fileSize; }
    // The next line without its line end; false (out untouched) once at the end.
    bool readLine(std::u16string& out);
    // The same as ANSI bytes: unconverted from an ANSI file, converted (and lossy set
    // when needed) from the others. Meant for lines of digits and flags.
    bool readNarrowLine(std::string& out);
    // The next lines.size() lines (at most kMaxLines) as views that stay valid until
    // the next read; false when the file ended before all of them were read, the lines
    // before the end given all the same and the rest empty. Saves copying lines that
    // are only looked at or copied on.
    static constexpr std::size_t kMaxLines = 4;
    bool readLines(std::span<std::u16string_view> lines);
    // Characters below U+0080 for readLines to look out for from now on.
    using AsciiSet = std::array<bool, 128>;
    void watchFor(const AsciiSet& set);
    // The same, and bit k of clean is set when line k holds none of the characters
    // watchFor named (decided in the same pass that finds the line's end); none is
    // before watchFor.
    bool readLines(std::span<std::u16string_view> lines, unsigned& clean);

    // Writer.
    bool openForWriting(const std::u16string& path, TextEncoding encoding);
    bool openForWriting(const std::filesystem::path& path, TextEncoding encoding);
    void writeText(std::u16string_view s);
    void writeChar(char16_t c) { writeText(std::u16string_view(&c, 1)); }
    void writeNewline();
    // Each text followed by a line end, the same bytes as writeText and writeNewline
    // would write; a few short lines (a glossary entry) go into the buffer in one step.
    void writeLines(std::span<const std::u16string_view> lines) {
        if (isWriting() && !writeLinesAtOnce(lines)) {
            writeLinesOneByOne(lines);
        }
    }
    void writeLines(std::initializer_list<std::u16string_view> lines) {
        writeLines(std::span(lines.begin(), lines.size()));
    }

    // Bytes already in the writer's encoding, as they are.
    void writeBytes(std::string_view bytes) {
        if (isWriting()) {
            putBytes(bytes.data(), bytes.size());
        }
    }
    // A writer into memory, without a byte-order mark, so part of a file can be
    // encoded on another thread; takeBytes() ends it and gives what was written. The
    // bytes go to the end of `storage`, whose room an earlier run can lend.
    void openForMemory(TextEncoding encoding, std::string storage = {});
    std::string takeBytes();

    bool isOpen() const { return m_fd >= 0 || isWriting(); }
    // Writer: writes out the buffer and replaces the target; false when anything
    // failed, and the old file is then left as it was. Reader: true.
    bool close();
    // Writer: drops what was written; the target stays as it was.
    void discard();
    // Writer, ANSI: some text written had no exact ANSI form (it was written lossily or
    // through the converter's fallback). Lets a writer try ANSI first and start again in
    // UTF-16 without a separate pass over its texts.
    bool unmappable() const { return m_unmappable; }
    // Writer: a write failed (the text so far will not be saved). errno in error().
    bool failed() const { return m_failed; }
    int error() const { return m_error; }

    TextEncoding encoding() const { return m_encoding; }
    bool lossyConversion() const { return m_lossyConversion; }
    // The ANSI code page; 0 stands for the active one.
    unsigned codePage() const { return m_codePage; }
    void setCodePage(unsigned codePage) {
        m_codePage = codePage;
        m_tableKnown = false;
        m_asciiKept = -1;
    }
    // Replacement for characters ANSI cannot hold; 0 means the code page's own.
    void setDefaultChar(char c) { m_defaultChar = c; }

private:
    static constexpr unsigned char kWatched = 1;
    static constexpr unsigned char kLineEnd = 2;
    static constexpr std::array<unsigned char, 128> lineEndClasses() {
        std::array<unsigned char, 128> classes{};
        classes['\r'] = classes['\n'] = kLineEnd;
        return classes;
    }

    // A line among the bytes kept in the reading buffer, as offsets from m_mark.
    struct LineSpan {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void detectEncoding(Unmarked unmarked);
    // Reads more of the file after the bytes from m_mark on, which it moves to the
    // front of the buffer (growing it when they fill it); false when nothing more came.
    bool refill();
    // The next line end at or after byte i, or where the complete units in the buffer
    // end; found tells which.
    // Watching, also sets saw when it passes a character of the watched set, or one it
    // cannot judge from the bytes, and decodes ANSI into m_decoded as it goes (the
    // caller has made sure the code page keeps ASCII apart).
    template <bool Watch>
    std::size_t scanLine(std::size_t i, bool& found, bool& saw) const;
    bool isLineEnd(std::size_t i, char16_t which) const;
    // The next line, its line end consumed; false once at the end.
    template <bool Watch>
    bool nextLine(LineSpan& line, bool& saw);
    bool nextLine(LineSpan& line) {
        bool saw = false;
        return nextLine<false>(line, saw);
    }
    template <bool Watch>
    bool readLinesOf(std::span<std::u16string_view> lines, unsigned& clean);
    // An ANSI line can be judged by its bytes when the code page keeps ASCII as it is
    // and maps nothing else into it.
    bool asciiKeptByTable();
    // Room in m_decoded for every byte the buffer holds.
    void fitDecoded();
    const unsigned char* inBytes() const {
        return reinterpret_cast<const unsigned char*>(m_in.get());
    }
    // Appends the characters of the bytes of a line.
    void appendDecoded(const unsigned char* bytes, std::size_t size, std::u16string& out);
    // UTF-16 in this machine's byte order can be read in place.
    bool nativeUnits() const;
    const AnsiTable* table();
    void putBytes(const char* data, std::size_t size) {
        // Most lines fit in what is left of the buffer.
        const std::size_t used = bufferUsed();
        if (size <= kBufferSize - used) {
            std::memcpy(m_buffer.data() + used, data, size);
            m_bufferIndex += static_cast<std::int32_t>(size);
            return;
        }
        putBytesAcross(data, size);
    }
    void putBytesAcross(const char* data, std::size_t size);
    void putByte(char b) {
        if (m_bufferIndex + 1 >= kBufferSize) {
            flushBuffer();
        }
        m_buffer[static_cast<std::size_t>(++m_bufferIndex)] = static_cast<unsigned char>(b);
    }
    // Forgets any earlier use and the state of an earlier writing.
    void startWriting(TextEncoding encoding);
    void flushBuffer();
    bool isWriting() const { return m_out != nullptr || m_toMemory; }
    // writeLines straight into the buffer, inline: false (and nothing written) when
    // the lines do not fit a buffer, the encoding has no such step, or an ANSI text
    // needs the converter.
    bool writeLinesAtOnce(std::span<const std::u16string_view> lines) {
        constexpr TextEncoding kNativeUtf16 = std::endian::native == std::endian::little
                                                  ? TextEncoding::Utf16LE
                                                  : TextEncoding::Utf16BE;
        const AnsiTable* const ansi = m_encoding != TextEncoding::Ansi ? nullptr
                                      : m_tableKnown                   ? m_table
                                                                       : table();
        if (!ansi && m_encoding != kNativeUtf16) {
            return false;
        }
        const std::size_t unit = ansi ? 1 : sizeof(char16_t);
        std::size_t size = 0;
        for (std::u16string_view line : lines) {
            size += (line.size() + 2) * unit;
        }
        if (size > kBufferSize) {
            return false;
        }
        if (size > kBufferSize - bufferUsed()) {
            flushBuffer();
        }
        unsigned char* const start = m_buffer.data() + bufferUsed();
        unsigned char* out = start;
        if (ansi) {
            for (std::u16string_view line : lines) {
                if (!ansi->encode(line, out)) {
                    return false;
                }
                out += line.size();
                *out++ = '\r';
                *out++ = '\n';
            }
        } else {
            static constexpr char16_t kLineEnd[] = {u'\r', u'\n'};
            for (std::u16string_view line : lines) {
                std::memcpy(out, line.data(), line.size() * sizeof(char16_t));
                out += line.size() * sizeof(char16_t);
                std::memcpy(out, kLineEnd, sizeof kLineEnd);
                out += sizeof kLineEnd;
            }
        }
        m_bufferIndex += static_cast<std::int32_t>(out - start);
        return true;
    }
    void writeLinesOneByOne(std::span<const std::u16string_view> lines);
    std::size_t bufferUsed() const {
        // The index is at least -1 and below the buffer size: the sum cannot overflow.
        // NOLINTNEXTLINE(bugprone-misplaced-widening-cast)
        return static_cast<std::size_t>(m_bufferIndex + 1);
    }

    TextEncoding m_encoding = TextEncoding::Ansi;
    int m_fd = -1;                     // reader
    std::unique_ptr<AtomicFile> m_out; // writer
    bool m_toMemory = false;           // writer into m_memory instead
    std::string m_memory;
    bool m_atEnd = true;
    std::array<unsigned char, kBufferSize> m_buffer{};
    std::int32_t m_bufferIndex = -1; // writer: last byte used; -1 when empty
    char m_defaultChar = 0;
    bool m_lossyConversion = false;
    unsigned m_codePage = 0;
    bool m_failed = false;
    int m_error = 0;
    bool m_unmappable = false;
    const AnsiTable* m_table = nullptr;
    bool m_tableKnown = false;
    int m_asciiKept = -1; // asciiKeptByTable once known
    // Below U+0080: 0 for a plain character, kWatched, kLineEnd.
    std::array<unsigned char, 128> m_classes = lineEndClasses();
    bool m_watching = false;
    // The reader's buffer, of char16_t so that UTF-16 lines can be viewed in place
    // (every line of a UTF-16 file starts at an even offset, as the buffer does).
    std::unique_ptr<char16_t[]> m_in;
    std::size_t m_inCapacity = 0; // bytes
    std::size_t m_inPos = 0;      // the next byte to read
    std::size_t m_inEnd = 0;      // the end of the bytes read
    std::size_t m_mark = 0;       // the first byte a refill must keep
    bool m_fileEnded = false;
    std::uint64_t m_fileSize = 0;
    std::u16string m_lines; // the characters of the lines readLines decoded
    // Watching ANSI lines, the scan decodes each byte as it passes it, to the same
    // offset from m_mark as the byte's.
    std::unique_ptr<char16_t[]> m_decoded;
    std::size_t m_decodedCapacity = 0;
    std::u16string m_wide; // scratch of readNarrowLine
};

} // namespace lexicor
