// The crypto library has a type of the same name as this module's MD5 context; it is renamed while
// its header is read, and only its functions are used here.
#define MD5_CTX KestoLibMd5Ctx
#include <openssl/crypto.h>
#include <openssl/md5.h>
#undef MD5_CTX

#include "core/ckestocipher.h"

#include "core/cblowfish.h"
#include "core/cmainini.h"

#include <QCryptographicHash>
#include <QDebug>
#include <cstring>
#include <vector>

// The step-wise MD5 interface of the crypto library is marked deprecated; it is the one that lets
// the context live in this module's own structure.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif

namespace {

// Gives 0 to 15, or -1 for anything else. Lower-case "a" to "f" count as no digits, so DC_TO_SC
// takes only the alphabet that SC_TO_DC writes.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Encryption and decryption both build their cipher here, so the two directions start from the
// same key and the same zero block.
CBlowFish makeCipher(const QByteArray& key)
{
    return CBlowFish(reinterpret_cast<const unsigned char*>(key.constData()), (unsigned long)key.size(),
                     CBlowFish::SBlock(0, 0));
}

} // namespace

bool EncryptStringEX(const char* szPassword, char* szOut)
{
    return EncryptStringEX(szPassword, szOut, CMainIni::passwordCipherKey());
}

bool EncryptStringEX(const char* szPassword, char* szOut, const QByteArray& key)
{
    const size_t n = szPassword ? std::strlen(szPassword) : 0;
    // Rounds down to whole blocks and adds one: 5 bytes give 8, 8 bytes give 16, and an empty
    // password still gives 8. At least one zero byte therefore follows the password, and
    // DecryptStringEX relies on it to find the end.
    const size_t P = (n & ~size_t(7)) + 8;
    std::vector<unsigned char> plain(P + 1, 0);
    std::vector<unsigned char> cipher(P + 1, 0);
    // A null password counts as an empty one; the zero-filled buffer is then enciphered as it is.
    if (n)
        std::memcpy(plain.data(), szPassword, n);
    CBlowFish bf = makeCipher(key);
    bf.Encrypt(plain.data(), cipher.data(), (unsigned long)P, CBlowFish::ECB);
    SC_TO_DC(cipher.data(), szOut, int(P));
    return true;
}

bool DecryptStringEX(const char* szCipher, char* szOut, int nOutSize)
{
    return DecryptStringEX(szCipher, szOut, nOutSize, CMainIni::passwordCipherKey());
}

bool DecryptStringEX(const char* szCipher, char* szOut, int nOutSize, const QByteArray& key)
{
    if (!szCipher || !szOut || nOutSize < 1)
        return false;
    // Bound the text before decoding: a password of at most nOutSize - 1 bytes has at most
    // ((nOutSize - 1) & ~7) + 8 cipher bytes.
    const size_t maxBytes = (size_t(nOutSize - 1) & ~size_t(7)) + 8;
    // Looks at no more than one character past the limit, so an overlong text is noticed without
    // being read to its end. With nOutSize 96, maxBytes is 88 + 8 = 96, and at most 193 characters
    // are examined.
    const size_t digits = qstrnlen(szCipher, uint(2 * maxBytes + 1));
    if (digits > 2 * maxBytes)
        return false;
    if (digits % 2 != 0)
        return false;
    const size_t len = digits / 2;
    if (len % 8 != 0)
        return false;
    // An empty text passes the checks above and stands for an empty password, although
    // EncryptStringEX itself turns an empty password into 16 digits.
    if (len == 0) {
        szOut[0] = '\0';
        return true;
    }
    std::vector<unsigned char> cipher(len + 1, 0);
    if (!DC_TO_SC(szCipher, cipher.data()))
        return false;
    std::vector<unsigned char> plain(len + 1, 0);
    CBlowFish bf = makeCipher(key);
    bf.Decrypt(cipher.data(), plain.data(), (unsigned long)len, CBlowFish::ECB);
    // The padding ends every enciphered password with a zero byte.
    if (plain[len - 1] != 0)
        return false;
    // The last byte was just found to be zero, so the search for the end stays inside the
    // deciphered bytes.
    const size_t n = std::strlen(reinterpret_cast<const char*>(plain.data()));
    // Still needed after the bound on the text, which is rounded up to whole blocks: with nOutSize
    // 90, 96 cipher bytes are let through and could hold 95 characters.
    if (n + 1 > size_t(nOutSize))
        return false;
    std::memcpy(szOut, plain.data(), n + 1);
    // A plain memset just before the buffer is freed could be optimised away; this call is not.
    OPENSSL_cleanse(plain.data(), plain.size());
    return true;
}

QString EncryptPasswordText(const QString& strPassword)
{
    const QByteArray bytes = strPassword.toLocal8Bit();
    // Measured up to the first zero byte, as EncryptStringEX does, so that the buffer below fits
    // what it writes.
    const size_t n = std::strlen(bytes.constData());
    const size_t P = (n & ~size_t(7)) + 8;
    // The one byte beyond the digits stays zero and ends the text for fromLatin1, since
    // EncryptStringEX writes no terminator.
    std::vector<char> out(2 * P + 1, 0);
    EncryptStringEX(bytes.constData(), out.data());
    return QString::fromLatin1(out.data());
}

// On failure strPassword keeps its former value.
bool DecryptPasswordText(const QString& strCipher, QString& strPassword)
{
    const QByteArray cipher = strCipher.toLatin1();
    char out[96] = {0};
    if (!DecryptStringEX(cipher.constData(), out, int(sizeof(out))))
        return false;
    strPassword = QString::fromLocal8Bit(out);
    OPENSSL_cleanse(out, sizeof(out));
    return true;
}

namespace {
// The small "k" is no digit of the cipher text, so a value in the older form can't be mistaken for
// one with this prefix.
const char kRememberedPrefix[] = "k1:";
// Room for a remembered password: 32 characters of up to three bytes each and more, and a terminator.
const int kRememberedBuffer = 256;
} // namespace

QString EncryptRememberedPassword(const QString& strPassword)
{
    const QByteArray key = CMainIni::installationKey(true);
    if (key.isEmpty()) {
        qWarning() << "no installation key: the login password is not remembered";
        return QString();
    }
    QByteArray plain = strPassword.toLocal8Bit();
    const size_t n = std::strlen(plain.constData());
    std::vector<char> out(2 * ((n & ~size_t(7)) + 8) + 1, 0);
    EncryptStringEX(plain.constData(), out.data(), key);
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    return QLatin1String(kRememberedPrefix) + QString::fromLatin1(out.data());
}

bool DecryptRememberedPassword(const QString& strStored, QString& strPassword, bool* pbOldForm)
{
    const bool bNewForm = strStored.startsWith(QLatin1String(kRememberedPrefix));
    // Set before anything is deciphered, so it holds even when the result is false. An empty value
    // is not reported as the old form.
    if (pbOldForm)
        *pbOldForm = !bNewForm && !strStored.isEmpty();
    QByteArray key;
    QByteArray cipher;
    if (bNewForm) {
        // Asks for an existing key only: one made now could not decipher a value stored under
        // another.
        key = CMainIni::installationKey(false);
        if (key.isEmpty())
            return false; // the key file is gone: the password cannot be read
        // sizeof counts the terminator too, so 4 - 1 = 3 characters are skipped.
        cipher = strStored.mid(int(sizeof kRememberedPrefix) - 1).toLatin1();
    } else {
        key = CMainIni::passwordCipherKey();
        cipher = strStored.toLatin1();
    }
    char out[kRememberedBuffer] = {0};
    if (!DecryptStringEX(cipher.constData(), out, int(sizeof out), key))
        return false;
    strPassword = QString::fromLocal8Bit(out);
    OPENSSL_cleanse(out, sizeof out);
    return true;
}

int SC_TO_DC(const unsigned char* src, char* out, int len)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < len; ++i) {
        out[2 * i] = digits[src[i] >> 4];
        out[2 * i + 1] = digits[src[i] & 0x0F];
    }
    return 1;
}

bool DC_TO_SC(const char* src, unsigned char* out)
{
    if (!src)
        return false;
    const size_t len = std::strlen(src);
    if (len % 2 != 0)
        return false;
    for (size_t i = 0; i < len; i += 2) {
        const int hi = hexValue(src[i]);
        const int lo = hexValue(src[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        // The first digit is the high half: "3F" gives 3 << 4 | 15 = 63.
        out[i / 2] = (unsigned char)(hi << 4 | lo);
    }
    return true;
}

void Base64Encode(const unsigned char* src, int len, char* out)
{
    if (!out)
        return;
    // From here on out is a terminated text, empty when there is nothing to encode.
    out[0] = '\0';
    if (len < 1 || !src)
        return;
    const QByteArray b64 = QByteArray::fromRawData(reinterpret_cast<const char*>(src), len).toBase64();
    std::memcpy(out, b64.constData(), size_t(b64.size()));
    out[b64.size()] = '\0';
}

// The context is kept in this module's layout and handed to the library's MD5 for each step.
namespace {

void toLib(const MD5_CTX* c, KestoLibMd5Ctx* lib)
{
    std::memset(lib, 0, sizeof(*lib));
    lib->A = c->state[0];
    lib->B = c->state[1];
    lib->C = c->state[2];
    lib->D = c->state[3];
    lib->Nl = c->count[0];
    lib->Nh = c->count[1];
    // The number of bytes waiting in the block is not kept in MD5_CTX but derived from the bit
    // count: after 70 bytes, 560 >> 3 = 70, and 70 & 63 = 6.
    lib->num = (c->count[0] >> 3) & 63;
    static_assert(sizeof(lib->data) == sizeof(c->buffer), "block buffer sizes differ");
    std::memcpy(lib->data, c->buffer, sizeof(c->buffer));
}

// The library's num is left behind, because toLib works it out again from the count.
void fromLib(const KestoLibMd5Ctx* lib, MD5_CTX* c)
{
    c->state[0] = lib->A;
    c->state[1] = lib->B;
    c->state[2] = lib->C;
    c->state[3] = lib->D;
    c->count[0] = lib->Nl;
    c->count[1] = lib->Nh;
    std::memcpy(c->buffer, lib->data, sizeof(c->buffer));
}

} // namespace

void MD5Init(MD5_CTX* context)
{
    KestoLibMd5Ctx lib;
    MD5_Init(&lib);
    std::memset(context, 0, sizeof(*context));
    fromLib(&lib, context);
}

// Input may be split anywhere between calls: an incomplete block travels in the context's buffer
// until later bytes fill it.
void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen)
{
    KestoLibMd5Ctx lib;
    toLib(context, &lib);
    MD5_Update(&lib, input, inputLen);
    fromLib(&lib, context);
    OPENSSL_cleanse(&lib, sizeof(lib));
}

void MD5Final(unsigned char digest[16], MD5_CTX* context)
{
    KestoLibMd5Ctx lib;
    toLib(context, &lib);
    MD5_Final(digest, &lib);
    OPENSSL_cleanse(&lib, sizeof(lib));
    // The wiped state is not MD5's starting state, so the context needs MD5Init before it is used
    // again.
    OPENSSL_cleanse(context, sizeof(*context));
}

void md5_calc(unsigned char* output, const unsigned char* input, unsigned int inlen)
{
    const QByteArray d = QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(input), int(inlen)), QCryptographicHash::Md5);
    std::memcpy(output, d.constData(), 16);
}

void MD5Encrypt(char* out, const char* text)
{
    const QByteArray d = QCryptographicHash::hash(QByteArray(text ? text : ""), QCryptographicHash::Md5);
    for (int i = 0; i < 8; ++i) {
        // Each pair of digest bytes makes one character: 255 + 255 = 510, 510 % 62 = 14, which is
        // "E". Without uchar, bytes above 127 could count as negative and give a negative
        // remainder.
        const int c = (uchar(d.at(2 * i)) + uchar(d.at(2 * i + 1))) % 62;
        out[i] = char(c < 10 ? '0' + c : (c < 36 ? 'A' + (c - 10) : 'a' + (c - 36)));
    }
}

void MD5EncryptV2(char* out, const char* text, int mode)
{
    if (mode < 0 || mode > 3)
        return;
    const QByteArray d = QCryptographicHash::hash(QByteArray(text ? text : ""), QCryptographicHash::Md5);
    // Modes 0 and 1 take bytes 4 to 11, so out needs 17 bytes with the terminator; modes 2 and 3
    // need 33.
    const QByteArray part = mode < 2 ? d.mid(4, 8) : d;
    QByteArray hex = part.toHex();
    if (mode == 1 || mode == 3)
        hex = hex.toUpper();
    std::memcpy(out, hex.constData(), size_t(hex.size()));
    out[hex.size()] = '\0';
}
