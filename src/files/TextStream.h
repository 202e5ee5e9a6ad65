#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"

namespace lexicor {
struct AnsiTable;
}

namespace lexicor {

enum class TextEncoding : int {
    Ansi = 0,    // the ANSI code page in codePage()
    Utf16BE = 1, // with the mark FE FF
    Utf16LE = 2, // with the mark FF FE
    Utf8 = 3,    // with the mark EF BB BF
};

// Reads or writes a text file line by line. A reader detects the encoding from a
// byte-order mark (none means ANSI); a writer writes the mark of the encoding it is
// given. In memory all text is UTF-16. One object is either a reader or a writer.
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
    bool openForReading(const std::u16string& path);
    bool openForReading(const std::filesystem::path& path);
    bool atEnd() const { return m_atEnd; }
    // The next line without its line end; false (out untouched) once at the end.
    bool readLine(std::u16string& out);
    // The same as ANSI bytes: unconverted from an ANSI file, converted (and lossy set
    // when needed) from the others. Meant for lines of digits and flags.
    bool readNarrowLine(std::string& out);

    // Writer.
    bool openForWriting(const std::u16string& path, TextEncoding encoding);
    bool openForWriting(const std::filesystem::path& path, TextEncoding encoding);
    void writeText(std::u16string_view s);
    void writeChar(char16_t c) { writeText(std::u16string_view(&c, 1)); }
    void writeNewline();

    bool isOpen() const { return m_fd >= 0 || m_out != nullptr; }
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
    }
    // Replacement for characters ANSI cannot hold; 0 means the code page's own.
    void setDefaultChar(char c) { m_defaultChar = c; }

private:
    void detectEncoding();
    void rewind();
    bool fillBuffer();
    // Delivers the next byte; at the end sets atEnd and delivers 0.
    unsigned char readByte() {
        if (m_bufferIndex + 1 >= m_bufferCount && !fillBuffer()) {
            m_atEnd = true;
            return 0;
        }
        return m_buffer[static_cast<std::size_t>(++m_bufferIndex)];
    }
    char16_t readChar();
    // The line as ANSI bytes (ANSI files) or as characters (the others).
    bool readBytesLine(std::string& out);
    bool readCharLine(std::u16string& out);
    // Appends the run of characters in the buffer up to the next CR or LF.
    void scanBytes(std::string& out);
    void scanChars(std::u16string& out);
    char16_t nextOf(bool bytes) {
        if (m_havePushback) {
            m_havePushback = false;
            return m_pushbackChar;
        }
        return bytes ? readByte() : readChar();
    }
    template <typename Line>
    bool readLineOf(Line& out);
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
    void flushBuffer();
    std::size_t bufferUsed() const {
        // The index is at least -1 and below the buffer size: the sum cannot overflow.
        // NOLINTNEXTLINE(bugprone-misplaced-widening-cast)
        return static_cast<std::size_t>(m_bufferIndex + 1);
    }

    TextEncoding m_encoding = TextEncoding::Ansi;
    int m_fd = -1;                     // reader
    std::unique_ptr<AtomicFile> m_out; // writer
    bool m_atEnd = true;
    std::array<unsigned char, kBufferSize> m_buffer{};
    std::int32_t m_bufferIndex = -1; // last byte used; -1 when empty
    std::int32_t m_bufferCount = 0;  // valid bytes (reader)
    char m_defaultChar = 0;
    bool m_lossyConversion = false;
    unsigned m_codePage = 0;
    bool m_havePushback = false;
    char16_t m_pushbackChar = 0;
    bool m_firstLine = true;
    bool m_failed = false;
    int m_error = 0;
    bool m_unmappable = false;
    const AnsiTable* m_table = nullptr;
    bool m_tableKnown = false;
    std::string m_bytes; // the ANSI bytes of the line being read
    // Under the buffer the file is read in blocks of its own, so a big file costs few
    // system calls.
    std::unique_ptr<unsigned char[]> m_block;
    std::size_t m_blockPos = 0;
    std::size_t m_blockCount = 0;
};

} // namespace lexicor
