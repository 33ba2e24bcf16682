#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Bytes could not be encrypted, or are not what the key would have produced.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Encrypts and authenticates with AES-256-GCM, under a fresh salt and nonce.
std::string Seal(std::string_view plain, std::string_view password);
/// The reverse of Seal. Throws CipherError when the password is wrong or any byte was changed.
std::string Unseal(std::string_view sealed, std::string_view password);

/// The SHA-256 of the bytes, 32 bytes long: tells files apart by their contents without keeping them.
std::string Digest(std::string_view bytes);

/// The cryptography library looks its algorithms up when they are first used, which takes milliseconds. A program
/// can have that done early, on another thread.
void PrepareCiphers();

/// DES in CBC mode with PKCS#7 padding; `key` and `iv` are 8 bytes each. It obscures a text, and protects nothing.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Throws CipherError for a wrong length or bad padding.
std::string DesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

}  // namespace engine
