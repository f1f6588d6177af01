#include "records/SecurityHelper.h"

#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>

namespace dt {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string RunCipher(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != 16) throw CryptoError("the AES key text must be 16 bytes");
    if (input.size() > INT_MAX - 32) throw CryptoError("text too long to encrypt");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr,
                                      encrypt ? 1 : 0) != 1)
        throw CryptoError("cannot set up AES");
    std::string output(input.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        throw CryptoError(encrypt ? "AES encryption failed" : "not a cipher text of this key");
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

std::string Hex(const unsigned char* digest, unsigned length, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0xF];
    }
    return text;
}

std::string Digest(std::string_view bytes, const EVP_MD* type, bool upper) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, type, nullptr) != 1)
        throw std::runtime_error("digest failed");
    return Hex(digest.data(), length, upper);
}

}  // namespace

std::string SecurityHelper::Base64Encode(std::string_view bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string SecurityHelper::Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '+' || c == '/' || c == '=';
        if (!valid) throw CryptoError("not a Base64 text");
        clean += c;
    }
    if (clean.size() % 4 != 0) throw CryptoError("not a Base64 text");
    const std::size_t padding = clean.ends_with("==") ? 2 : clean.ends_with('=') ? 1 : 0;
    if (clean.find('=') < clean.size() - padding) throw CryptoError("not a Base64 text");
    std::string bytes(clean.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(clean),
                                       static_cast<int>(clean.size()));
    if (length < 0) throw CryptoError("not a Base64 text");
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string SecurityHelper::AESEncrypt(std::string_view toEncrypt, std::string_view key) {
    if (IsBlank(toEncrypt)) return {};
    return Base64Encode(RunCipher(toEncrypt, key, true));
}

std::string SecurityHelper::AESDecrypt(std::string_view toDecrypt, std::string_view key) {
    if (IsBlank(toDecrypt)) return {};
    const std::string cipher = Base64Decode(toDecrypt);
    if (cipher.empty() || cipher.size() % 16 != 0) throw CryptoError("not whole AES blocks");
    return RunCipher(cipher, key, false);
}

std::string SecurityHelper::ToMD5(std::string_view str) {
    if (IsBlank(str)) return {};
    return Digest(str, EVP_md5(), false);
}

std::string SecurityHelper::SHA1(std::string_view content, TextEncoding encode) {
    try {
        // Texts are held in UTF-8, so their own bytes are that encoding's.
        switch (encode) {
            case TextEncoding::Utf8:
                return Digest(content, EVP_sha1(), true);
        }
        throw std::invalid_argument("unknown text encoding");
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("SHA1加密出错：") + e.what());
    }
}

std::string SecurityHelper::GetMD5HashFromFile(std::istream& stream) {
    try {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("cannot set up MD5");
        std::array<char, 4096> buffer{};
        while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
            if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(stream.gcount())) !=
                1)
                throw std::runtime_error("MD5 failed");
        }
        if (stream.bad()) throw std::runtime_error("the stream cannot be read");
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned length = 0;
        if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
            throw std::runtime_error("MD5 failed");
        return Hex(digest.data(), length, false);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("GetMD5HashFromFile() fail,error:") + e.what());
    }
}

std::string SecurityHelper::GeyRandomAESKey(Random& random) {
    std::string key;
    for (int i = 0; i < 16; ++i) {
        const int r = random.Range(0, INT_MAX);
        key += r % 2 == 1 ? static_cast<char>('A' + r % 26) : static_cast<char>('0' + r % 10);
    }
    return key;
}

}  // namespace dt
