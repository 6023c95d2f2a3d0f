/*
 * Checks that record bytes become screen text and back, with each character the record bytes
 * cannot hold turning into one '?'. Also checks that path bytes survive PfadText and PfadBytes
 * unchanged.
 */
#include "app/Codec.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

TEST(Codec, RecordTextToScreenAndBack) {
    EXPECT_EQ(ui::Text("Gro\xDF"), QString::fromUtf8("Groß"));
    EXPECT_EQ(ui::Bytes(QString::fromUtf8("Grüße ∑")), "Gr\xFC\xDF" "e ?");
    EXPECT_EQ(ui::Bytes(QString::fromUtf8("😀")), "?") << "one character, one question mark";
}

TEST(Codec, PathsRoundTripAsFileSystemBytes) {
    const std::string bytes = "/tmp/Spiel \xC3\xBC/"; // UTF-8 bytes of a file name
    EXPECT_EQ(ui::PfadBytes(ui::PfadText(bytes)), bytes);
}

} // namespace
} // namespace quasaron
