#pragma once
// The cipher framing of save files, server bodies and the packed drop table: UTF-8 text to
// AES-128-ECB with PKCS#7 padding, written as one line of standard Base64, and back; beside it
// the two digests and the random key maker.

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Random.h"

namespace dt {

// A cipher text that is not Base64, not whole blocks, badly padded or under another key.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The encodings in which a text is hashed: the one every text of the game is kept in.
enum class TextEncoding { Utf8 };

class SecurityHelper {
public:
    // "" for an empty or blank text; else the Base64 of the cipher bytes. The key text must be
    // 16 bytes.
    static std::string AESEncrypt(std::string_view toEncrypt, std::string_view key);
    // "" for an empty or blank text; else the plain text. Throws CryptoError.
    static std::string AESDecrypt(std::string_view toDecrypt, std::string_view key);

    // 32 lower-case hex digits; "" for an empty or blank text.
    static std::string ToMD5(std::string_view str);
    // 40 upper-case hex digits of the text's bytes in `encode`.
    static std::string SHA1(std::string_view content, TextEncoding encode);
    // 32 lower-case hex digits of the stream's remaining bytes.
    static std::string GetMD5HashFromFile(std::istream& stream);
    // 16 characters, each "A" to "Z" or "0" to "9".
    static std::string GeyRandomAESKey(Random& random);

    static std::string Base64Encode(std::string_view bytes);
    // Standard alphabet with "=" padding; white space between characters is skipped.
    static std::string Base64Decode(std::string_view text);
};

}  // namespace dt
