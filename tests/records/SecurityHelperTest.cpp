/*
 * Checks the text encryption, digests and random keys of SecurityHelper, mostly against outside
 * references: cipher text is compared with the output of the openssl command line, digests with
 * fixed hex strings. The encryption test therefore needs openssl on the path and a shell that
 * popen can start.
 */
#include "records/SecurityHelper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "TestFolder.h"

namespace dt {
namespace {

// Sixteen bytes, the key length of AES-128. SecurityHelper takes them raw, while openssl wants
// them as hex digits.
constexpr std::string_view kKey = "0123456789abcdef";

std::string Hex(std::string_view bytes) {
    std::string hex;
    // Reading each byte as unsigned keeps the shift from yielding a negative index for values of
    // 0x80 and up. The character '0', 0x30, becomes "30".
    for (unsigned char c : bytes) {
        constexpr char digits[] = "0123456789abcdef";
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
    }
    return hex;
}

// The framing as the openssl command line makes it.
std::string OpensslEncrypt(const testing::TestFolder& folder, const std::string& plain) {
    const auto input = folder.path() / "plain.txt";
    std::ofstream(input, std::ios::binary) << plain;
    // The options -a -A give base64 on a single line without a line break, so the output compares
    // directly. The quotes are needed because the test folder's path holds a space.
    const std::string command =
        "openssl enc -aes-128-ecb -K " + Hex(kKey) + " -a -A -in '" + input.string() + "' 2>/dev/null";
    // If openssl cannot run, its message is dropped and the result stays empty, so the caller's
    // comparison fails.
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    if (pipe) ::pclose(pipe);
    return out;
}

TEST(SecurityHelper, FramingMatchesOpensslAndRoundTrips) {
    testing::TestFolder folder;
    const std::string texts[] = {
        "123456789012345",   // 15 bytes: one block
        "1234567890123456",  // 16 bytes: a whole block of padding follows
        R"({"objName":"梦之客","glod":100,"hp":100.0})",
    };
    for (const std::string& text : texts) {
        const std::string cipher = SecurityHelper::AESEncrypt(text, kKey);
        EXPECT_EQ(cipher, OpensslEncrypt(folder, text)) << text;
        EXPECT_EQ(SecurityHelper::AESDecrypt(cipher, kKey), text);
    }
    // Padding fills 15 bytes up to 16, which base64 turns into 24 characters; 16 bytes grow to 32
    // and give 44.
    EXPECT_EQ(SecurityHelper::AESEncrypt(texts[0], kKey).size(), 24U);
    EXPECT_EQ(SecurityHelper::AESEncrypt(texts[1], kKey).size(), 44U);
}

TEST(SecurityHelper, BlankTextsStayEmpty) {
    for (const char* blank : {"", "   ", "\t\n"}) {
        EXPECT_EQ(SecurityHelper::AESEncrypt(blank, kKey), "");
        // Blank input is answered before any decoding, so it returns an empty text where other
        // malformed cipher text throws.
        EXPECT_EQ(SecurityHelper::AESDecrypt(blank, kKey), "");
        EXPECT_EQ(SecurityHelper::ToMD5(blank), "");
    }
}

TEST(SecurityHelper, DamagedCipherOrWrongKeyFails) {
    const std::string cipher = SecurityHelper::AESEncrypt("some record text", kKey);
    EXPECT_THROW(SecurityHelper::AESDecrypt(cipher, "fedcba9876543210"), CryptoError);
    EXPECT_THROW(SecurityHelper::AESDecrypt("not base64 at all!", kKey), CryptoError);
    EXPECT_THROW(SecurityHelper::AESDecrypt("QUJD", kKey), CryptoError);  // 3 bytes, not a block
    // The cipher has 44 characters for 32 bytes. Without the last four, 30 bytes remain, which is
    // not a whole number of blocks.
    EXPECT_THROW(SecurityHelper::AESDecrypt(cipher.substr(0, cipher.size() - 4), kKey), CryptoError);
    EXPECT_THROW(SecurityHelper::AESEncrypt("text", "short key"), CryptoError);
}

TEST(SecurityHelper, Digests) {
    // MD5 comes in lower-case hex and SHA1 in upper case; the comparison is case-sensitive.
    EXPECT_EQ(SecurityHelper::ToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(SecurityHelper::SHA1("abc", TextEncoding::Utf8), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(SecurityHelper::SHA1("踏梦录", TextEncoding::Utf8), "C594DF77C186D0886B386094F1344ADB28A6FBD0");
    try {
        SecurityHelper::SHA1("abc", static_cast<TextEncoding>(7));
        ADD_FAILURE() << "an unknown encoding was hashed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SHA1加密出错：unknown text encoding");
    }
    std::istringstream stream("abc");
    EXPECT_EQ(SecurityHelper::GetMD5HashFromFile(stream), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SecurityHelper, RandomKeyHasSixteenLettersOrDigits) {
    Random random(7);
    const std::string key = SecurityHelper::GeyRandomAESKey(random);
    ASSERT_EQ(key.size(), 16U);
    for (char c : key)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << key;
    // The second call continues the same generator, so it must give another key; the fixed seed
    // keeps the outcome repeatable.
    EXPECT_NE(key, SecurityHelper::GeyRandomAESKey(random));
}

}  // namespace
}  // namespace dt
