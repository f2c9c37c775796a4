/*
 * Wraps OpenSSL's cipher with block and byte conversion, argument checks and the choice of mode.
 * The constructor expands the key once into m_key, which all later calls read. The four buffer
 * overloads end in run, while the single-block ones and F use the schedule directly and leave the
 * chain alone.
 */
#include "core/cblowfish.h"

#include <cstring>

// The classic Blowfish interface of the crypto library is marked deprecated; it is the one that
// offers the raw block cipher with a caller-held key schedule, which is what this class wraps.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif

void BytesToBlock(const unsigned char* p, CBlowFish::SBlock& b)
{
    // The casts keep a first byte of 0x80 or more from being shifted into the sign bit of an int.
    // Bytes 01 02 03 04 give 0x01020304.
    b.m_uil = (unsigned int)p[0] << 24 | (unsigned int)p[1] << 16 | (unsigned int)p[2] << 8 | p[3];
    b.m_uir = (unsigned int)p[4] << 24 | (unsigned int)p[5] << 16 | (unsigned int)p[6] << 8 | p[7];
}

void BlockToBytes(const CBlowFish::SBlock& b, unsigned char* p)
{
    p[0] = (unsigned char)(b.m_uil >> 24);
    p[1] = (unsigned char)(b.m_uil >> 16);
    p[2] = (unsigned char)(b.m_uil >> 8);
    p[3] = (unsigned char)b.m_uil;
    p[4] = (unsigned char)(b.m_uir >> 24);
    p[5] = (unsigned char)(b.m_uir >> 16);
    p[6] = (unsigned char)(b.m_uir >> 8);
    p[7] = (unsigned char)b.m_uir;
}

CBlowFish::CBlowFish(const unsigned char* ucKey, unsigned long keysize, const SBlock& roChain)
    : m_oChain0(roChain), m_oChain(roChain)
{
    static const unsigned char zero = 0;
    if (!ucKey || keysize == 0) {
        // The schedule needs at least one key byte.
        ucKey = &zero;
        // Also needed for a null key passed with a larger size, since only one byte stands behind
        // the pointer now.
        keysize = 1;
    }
    if (keysize > 56)
        keysize = 56;
    BF_set_key(&m_key, int(keysize), ucKey);
}

void CBlowFish::Encrypt(SBlock& block) const
{
    BF_LONG data[2] = {block.m_uil, block.m_uir};
    BF_encrypt(data, &m_key);
    block.m_uil = data[0];
    block.m_uir = data[1];
}

void CBlowFish::Decrypt(SBlock& block) const
{
    BF_LONG data[2] = {block.m_uil, block.m_uir};
    BF_decrypt(data, &m_key);
    block.m_uil = data[0];
    block.m_uir = data[1];
}

unsigned int CBlowFish::F(unsigned int ui) const
{
    const BF_LONG* S = m_key.S;
    // S holds four tables of 256 words end to end, one for each byte of ui from the top:
    // 0x01020304 reads S[1], S[258], S[515] and S[772]. The sums wrap modulo 2^32.
    return ((S[ui >> 24] + S[256 + ((ui >> 16) & 0xFF)]) ^ S[512 + ((ui >> 8) & 0xFF)]) + S[768 + (ui & 0xFF)];
}

void CBlowFish::run(const unsigned char* in, unsigned char* out, unsigned long n, int iMode, bool bEncrypt)
{
    if (!in || !out || n == 0 || n % 8 != 0)
        return;
    const int enc = bEncrypt ? BF_ENCRYPT : BF_DECRYPT;
    m_oChain = m_oChain0;
    unsigned char iv[8];
    BlockToBytes(m_oChain, iv);
    switch (iMode) {
    case CBC:
        BF_cbc_encrypt(in, out, long(n), &m_key, iv, enc);
        break;
    case CFB: {
        // The position within the current keystream block; as n is a multiple of 8 it is back at 0
        // afterwards and need not be kept.
        int num = 0;
        BF_cfb64_encrypt(in, out, long(n), &m_key, iv, &num, enc);
        break;
    }
    default:
        for (unsigned long i = 0; i < n; i += 8)
            BF_ecb_encrypt(in + i, out + i, &m_key, enc);
        break;
    }
    // CBC and CFB leave the last ciphertext block in iv; ECB leaves the starting chain.
    BytesToBlock(iv, m_oChain);
}

void CBlowFish::Encrypt(unsigned char* buf, unsigned long n, int iMode) { run(buf, buf, n, iMode, true); }
void CBlowFish::Decrypt(unsigned char* buf, unsigned long n, int iMode) { run(buf, buf, n, iMode, false); }

void CBlowFish::Encrypt(const unsigned char* in, unsigned char* out, unsigned long n, int iMode)
{
    run(in, out, n, iMode, true);
}

void CBlowFish::Decrypt(const unsigned char* in, unsigned char* out, unsigned long n, int iMode)
{
    run(in, out, n, iMode, false);
}
