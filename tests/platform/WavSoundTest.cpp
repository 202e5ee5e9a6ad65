#include "platform/WavSound.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

QByteArray le16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const char* id, const QByteArray& body, quint32 claimed = 0) {
    QByteArray c = QByteArray(id, 4) + le32(claimed ? claimed : quint32(body.size())) + body;
    if (body.size() % 2 && !claimed)
        c += '\0';
    return c;
}

QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 align = 0) {
    const quint16 block = align ? align : quint16(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * block) +
                             le16(block) + le16(bits));
}

QByteArray riff(const QByteArray& chunks) {
    return QByteArray("RIFF") + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

const QByteArray kFour = QByteArray::fromHex("01020304");

struct WavCase {
    const char* name;
    QByteArray file;
    std::optional<QAudioFormat::SampleFormat> format; // nothing: not playable
    QByteArray samples;
    int channels = 1;
};

void PrintTo(const WavCase& c, std::ostream* os) {
    *os << c.name;
}

class WavSoundTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavSoundTest, Reads) {
    const WavCase& c = GetParam();
    const std::optional<WavSound> sound = parseWav(c.file);
    ASSERT_EQ(sound.has_value(), c.format.has_value());
    if (!sound)
        return;
    EXPECT_EQ(sound->format.sampleFormat(), *c.format);
    EXPECT_EQ(sound->format.channelCount(), c.channels);
    EXPECT_EQ(sound->format.sampleRate(), 8000);
    EXPECT_EQ(sound->samples.toHex(), c.samples.toHex());
}

QByteArray extensiblePcm16() {
    QByteArray body = le16(0xFFFE) + le16(1) + le32(8000) + le32(16000) + le16(2) + le16(16) +
                      le16(22) + le16(16) + le32(0) + le16(1) + QByteArray(14, 0);
    return chunk("fmt ", body);
}

INSTANTIATE_TEST_SUITE_P(
    , WavSoundTest,
    ::testing::Values(
        WavCase{"Pcm16", riff(fmt(1, 1, 8000, 16) + chunk("data", kFour)), QAudioFormat::Int16,
                kFour},
        WavCase{"Pcm8Stereo", riff(fmt(1, 2, 8000, 8) + chunk("data", kFour)), QAudioFormat::UInt8,
                kFour, 2},
        WavCase{"Pcm24Widened", riff(fmt(1, 1, 8000, 24) + chunk("data", "\x01\x02\x03")),
                QAudioFormat::Int32, QByteArray::fromHex("00010203")},
        WavCase{"Float32", riff(fmt(3, 1, 8000, 32) + chunk("data", kFour)), QAudioFormat::Float,
                kFour},
        WavCase{"Extensible", riff(extensiblePcm16() + chunk("data", kFour)), QAudioFormat::Int16,
                kFour},
        // An odd-sized chunk is padded to an even length before the next one.
        WavCase{"OddChunkAndDataFirst",
                riff(chunk("LIST", "abc") + chunk("data", kFour) + fmt(1, 1, 8000, 16)),
                QAudioFormat::Int16, kFour},
        WavCase{"DataClaimsMoreThanThere",
                riff(fmt(1, 1, 8000, 16) + chunk("data", "\x01\x02\x03", 1000)),
                QAudioFormat::Int16, QByteArray::fromHex("0102")},
        WavCase{"NotRiff", QByteArray("RIFX") + QByteArray(40, 0), std::nullopt, {}},
        WavCase{"Compressed", riff(fmt(2, 1, 8000, 4, 1) + chunk("data", kFour)), std::nullopt, {}},
        WavCase{"NoData", riff(fmt(1, 1, 8000, 16)), std::nullopt, {}},
        WavCase{"NoFormat", riff(chunk("data", kFour)), std::nullopt, {}},
        WavCase{"BlockAlignWrong",
                riff(fmt(1, 2, 8000, 16, 3) + chunk("data", kFour)),
                std::nullopt,
                {}},
        WavCase{"Truncated", riff(fmt(1, 1, 8000, 16)).left(20), std::nullopt, {}},
        // A planted file must not crash the reader: each field out of range is refused.
        WavCase{"NoBitsNoBlockAlign",
                riff(fmt(1, 1, 8000, 0, 0) + chunk("data", kFour)),
                std::nullopt,
                {}},
        WavCase{"OddBits", riff(fmt(1, 1, 8000, 12, 2) + chunk("data", kFour)), std::nullopt, {}},
        WavCase{
            "NoChannels", riff(fmt(1, 0, 8000, 16, 2) + chunk("data", kFour)), std::nullopt, {}},
        WavCase{
            "TooManyChannels", riff(fmt(1, 9, 8000, 8) + chunk("data", kFour)), std::nullopt, {}},
        WavCase{"NoRate", riff(fmt(1, 1, 0, 16) + chunk("data", kFour)), std::nullopt, {}},
        WavCase{"Float64", riff(fmt(3, 1, 8000, 64) + chunk("data", kFour)), std::nullopt, {}},
        WavCase{"ShortFormatChunk",
                riff(chunk("fmt ", le16(1) + le16(1)) + chunk("data", kFour)),
                std::nullopt,
                {}},
        WavCase{"LessThanOneFrame",
                riff(fmt(1, 2, 8000, 16) + chunk("data", "\x01\x02")),
                std::nullopt,
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lexicor::test
