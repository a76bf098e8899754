/*
 * Feeds PictureDecode freshly encoded pictures and broken variants of them. A whole picture must
 * come back with its size, name and unchanged bytes; a refused one must give no texture and a
 * reason.
 */
#include "engine/image/PictureDecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image/testing/PictureBytes.h"

namespace engine {
namespace {

using testing::PictureBytes;
using testing::PictureFormat;

TEST(PictureDecodeTest, PngAndJpegGiveTheirSizeAndKeepTheirBytes) {
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg}) {
        // Width and height differ so that swapping them would show.
        const std::vector<std::uint8_t> bytes = PictureBytes(48, 30, format);
        std::string error;
        const auto texture = PictureDecode::Decode(bytes, "nft-7", error);
        ASSERT_TRUE(texture) << error;
        EXPECT_EQ(texture->width, 48);
        EXPECT_EQ(texture->height, 30);
        EXPECT_EQ(texture->name, "nft-7");
        EXPECT_EQ(texture->encoded, bytes);
    }
}

TEST(PictureDecodeTest, AnythingButAWholePictureWithinTheSideLimitIsRefused) {
    const std::vector<std::uint8_t> png = PictureBytes(16, 16, PictureFormat::Png);
    const std::vector<std::uint8_t> jpeg = PictureBytes(16, 16, PictureFormat::Jpeg);
    std::vector<std::uint8_t> huge = png;
    // IHDR's width, big-endian at byte 16.
    huge[16] = 0x00;
    // The four bytes now read 0x00010000, a width of 65536 against the limit of 4096.
    huge[17] = 0x01;
    huge[18] = 0x00;
    huge[19] = 0x00;
    std::vector<std::uint8_t> damaged = png;
    // The signature and IHDR take 8 + 25 = 33 bytes and IEND the last 12. Both stay intact, so the
    // header check passes and only full decoding can find the damage.
    for (std::size_t i = 40; i < damaged.size() - 12; ++i) {
        damaged[i] = static_cast<std::uint8_t>(damaged[i] ^ 0x5a);
    }
    const std::string text = "<html>not found</html>";
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {text.begin(), text.end()}},
        {"png cut after its header", {png.begin(), png.begin() + 33}},
        {"png with damaged data", damaged},
        {"png over the side limit", huge},
        {"jpeg cut in half", {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)}},
        {"jpeg start only", {0xff, 0xd8, 0xff}},
    };
    for (const auto& picture : cases) {
        // Starts empty for each case, so a reason left by the previous one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(PictureDecode::Decode(picture.bytes, "x", error)) << picture.what;
        EXPECT_FALSE(error.empty()) << picture.what;
    }
}

}  // namespace
}  // namespace engine
