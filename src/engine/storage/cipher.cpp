/*
 * Encrypts and decrypts texts with OpenSSL and takes digests. Seal derives an AES-256 key from the
 * password and a fresh salt, and writes header, encrypted bytes and tag as one string; Unseal
 * takes that apart and derives the same key from the stored salt. The DES pair uses the caller's
 * key and vector directly. Each call builds its own Cipher for a single Run, and a failed check
 * ends in a CipherError.
 */
#include "engine/storage/cipher.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// A sealed text is: signature, salt, nonce, encrypted bytes, tag. The tag also covers the first three.
constexpr std::string_view Signature = "SAV1";
constexpr size_t SaltSize = 16;
constexpr size_t NonceSize = 12;
// 4 + 16 + 12 = 32 bytes, so with the tag the shortest sealed text, that of an empty one, has 48.
constexpr size_t HeaderSize = Signature.size() + SaltSize + NonceSize;
constexpr size_t TagSize = 16;
constexpr size_t AesKeySize = 32;
constexpr size_t DesBlockSize = 8;

// The password is a long random text that ships inside the program. Stretching it would only slow down every save.
constexpr int KeyDerivationRounds = 1;

enum class Direction { Decrypt, Encrypt };

void Require(bool holds, const char* problem = "the cipher library failed") {
    if (!holds) throw CipherError(problem);
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    Require(text.size() <= INT_MAX - EVP_MAX_BLOCK_LENGTH, "too long");
    return static_cast<int>(text.size());
}

// One run of a cipher over one text.
class Cipher {
public:
    // Key and vector go in without their lengths: the library reads as many bytes as the algorithm
    // needs, so callers must bring the right sizes.
    Cipher(const EVP_CIPHER* algorithm, std::string_view key, std::string_view iv, Direction direction) {
        Require(context_ && EVP_CipherInit_ex(context_.get(), algorithm, nullptr, Bytes(key), Bytes(iv),
                                              direction == Direction::Encrypt) == 1);
    }

    // With no output buffer, the bytes are not encrypted but only covered by the tag. Must come
    // before Run.
    void Authenticate(std::string_view header) {
        int size = 0;
        Require(EVP_CipherUpdate(context_.get(), nullptr, &size, Bytes(header), Length(header)) == 1);
    }

    std::string Run(std::string_view input) {
        // The spare block is for padding: with DES, 8 bytes in give 8 from the update and 8 more
        // from the final call, 16 in all.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int size = 0;
        int finalSize = 0;
        Require(EVP_CipherUpdate(context_.get(), WritableBytes(output), &size, Bytes(input), Length(input)) == 1);
        // When decrypting, the tag or the padding is checked here; on failure the exception drops
        // the output before a caller sees it.
        Require(EVP_CipherFinal_ex(context_.get(), WritableBytes(output) + size, &finalSize) == 1,
                "altered, or encrypted under another key");
        output.resize(static_cast<size_t>(size) + finalSize);
        return output;
    }

    // The tag exists only once an encrypting Run has finished.
    std::string Tag() {
        std::string tag(TagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
        return tag;
    }

    // Must be called before Run, whose final step compares the tag. Taken by value because the
    // library wants a pointer to writable bytes.
    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

Cipher StartAes(std::string_view header, std::string_view password, Direction direction) {
    const std::string_view salt = header.substr(Signature.size(), SaltSize);
    const std::string_view nonce = header.substr(Signature.size() + SaltSize);
    std::string key(AesKeySize, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), Bytes(salt), SaltSize, KeyDerivationRounds,
                              EVP_sha256(), AesKeySize, WritableBytes(key)) == 1);
    Cipher cipher(EVP_aes_256_gcm(), key, nonce, direction);
    cipher.Authenticate(header);
    return cipher;
}

Cipher StartDes(std::string_view key, std::string_view iv, Direction direction) {
    Require(key.size() == DesBlockSize && iv.size() == DesBlockSize, "a DES key and its vector are 8 bytes each");
    // Triple DES with one key three times is DES, and needs no legacy provider.
    return Cipher(EVP_des_ede3_cbc(), std::string(key).append(key).append(key), iv, direction);
}

}  // namespace

std::string Seal(std::string_view plain, std::string_view password) {
    std::string sealed(Signature);
    sealed.resize(HeaderSize);
    // One draw fills salt and nonce, the 28 bytes after the signature.
    Require(RAND_bytes(WritableBytes(sealed) + Signature.size(), SaltSize + NonceSize) == 1);
    Cipher cipher = StartAes(sealed, password, Direction::Encrypt);
    sealed += cipher.Run(plain);
    sealed += cipher.Tag();
    return sealed;
}

std::string Unseal(std::string_view sealed, std::string_view password) {
    // The size check also keeps the subtractions below from wrapping round. Of 58 bytes, 32 are
    // header, 10 encrypted text and the last 16 the tag.
    Require(sealed.size() >= HeaderSize + TagSize && sealed.starts_with(Signature), "cut short, or of another format");
    Cipher cipher = StartAes(sealed.substr(0, HeaderSize), password, Direction::Decrypt);
    cipher.ExpectTag(std::string(sealed.substr(sealed.size() - TagSize)));
    return cipher.Run(sealed.substr(HeaderSize, sealed.size() - HeaderSize - TagSize));
}

std::string Digest(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), &size, EVP_sha256(), nullptr) == 1);
    // The digest is 32 raw bytes, not hexadecimal text.
    digest.resize(size);
    return digest;
}

// A round trip makes the library set up what Seal and Unseal need before their first real use, and
// a failure comes out here.
void PrepareCiphers() {
    constexpr std::string_view Anything = "-";
    Unseal(Seal(Anything, Anything), Anything);
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return StartDes(key, iv, Direction::Encrypt).Run(plain);
}

// The encrypted length must be a nonzero multiple of 8, or the final step fails.
std::string DesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return StartDes(key, iv, Direction::Decrypt).Run(encrypted);
}

}  // namespace engine
