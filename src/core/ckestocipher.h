#pragma once

#include <QByteArray>
#include <QString>

// Password cipher, hexadecimal and Base64 encodings and MD5 codes. No state is kept between calls;
// any thread may call these.
//
// The password cipher turns a password into upper-case hexadecimal text of its Blowfish (ECB)
// encryption: the password is padded with zero bytes to the next multiple of 8 bytes (a whole zero
// block more when it already is one), so a password of n bytes gives 2 * ((n & ~7) + 8) digits.
// The key is the setting CMainIni::passwordCipherKey() unless one is given.

// Writes exactly 2 * P digits into szOut, no terminator; szOut must hold them. Always true.
bool EncryptStringEX(const char* szPassword, char* szOut);
bool EncryptStringEX(const char* szPassword, char* szOut, const QByteArray& key);

// Writes the password and its terminator into szOut, which holds nOutSize bytes. False, with szOut
// untouched, for a cipher text of an odd number of digits, a character other than "0"-"9" and
// "A"-"F", a length that is not whole blocks, one longer than szOut allows (checked before any
// decoding), or one that does not decipher to a zero-ended password.
bool DecryptStringEX(const char* szCipher, char* szOut, int nOutSize = 96);
bool DecryptStringEX(const char* szCipher, char* szOut, int nOutSize, const QByteArray& key);

// The same on texts (the password as local 8-bit text); the decryption allows passwords of up to
// 95 bytes, like the buffers of the callers.
QString EncryptPasswordText(const QString& strPassword);
bool DecryptPasswordText(const QString& strCipher, QString& strPassword);

// The remembered login password as the settings keep it: "k1:" and the cipher text under the
// installation's own key (CMainIni::installationKey, made on first use). Empty when no key can be
// had: the password is then not remembered rather than kept under a key every copy of the client
// knows.
QString EncryptRememberedPassword(const QString& strPassword);
// Reads a remembered password: the form above, or the plain cipher text of an older version under
// the password cipher key. *pbOldForm tells that the value should be saved again in the new form.
bool DecryptRememberedPassword(const QString& strStored, QString& strPassword, bool* pbOldForm = nullptr);

// Bytes to 2 * len upper-case hexadecimal digits, no terminator. Returns 1.
int SC_TO_DC(const unsigned char* src, char* out, int len);
// Pairs of upper-case hexadecimal digits of a zero-ended text to bytes, no terminator. False for an
// odd number of digits (nothing written) or a character that is not a digit (the bytes before it
// stay written).
bool DC_TO_SC(const char* src, unsigned char* out);

// RFC 4648 Base64 of len bytes and a terminator; out holds 4 * ceil(len / 3) + 1 bytes.
void Base64Encode(const unsigned char* src, int len, char* out);

// MD5 (RFC 1321) in steps; MD5Final wipes the context.
struct MD5_CTX
{
    unsigned int state[4];
    unsigned int count[2]; // bits, low word first
    unsigned char buffer[64];
};
void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen);
void MD5Final(unsigned char digest[16], MD5_CTX* context);
void md5_calc(unsigned char* output, const unsigned char* input, unsigned int inlen);

// An 8-character code of "0"-"9", "A"-"Z", "a"-"z" from the MD5 digest of a zero-ended text; no
// terminator.
void MD5Encrypt(char* out, const char* text);
// Hexadecimal digest forms with a terminator: mode 0 / 1 the middle 8 bytes in lower / upper case,
// mode 2 / 3 all 16 bytes in lower / upper case; any other mode writes nothing.
void MD5EncryptV2(char* out, const char* text, int mode);
