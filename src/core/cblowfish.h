#pragma once

#include <openssl/blowfish.h>

// The Blowfish block cipher (64-bit blocks, 16 rounds, keys of 1 to 56 bytes) on top of the
// library's implementation, with the ECB, CBC and CFB-64 modes over whole buffers. Blocks are read
// and written big-endian, the byte order of the published test vectors.
class CBlowFish
{
public:
    // One 64-bit block as its left and right 32-bit halves.
    struct SBlock
    {
        SBlock(unsigned int uiLeft = 0, unsigned int uiRight = 0) : m_uil(uiLeft), m_uir(uiRight) {}
        SBlock& operator^=(const SBlock& b)
        {
            m_uil ^= b.m_uil;
            m_uir ^= b.m_uir;
            return *this;
        }
        unsigned int m_uil;
        unsigned int m_uir;
    };

    enum { ECB = 0, CBC = 1, CFB = 2 };

    // Runs the key schedule; a key longer than 56 bytes is cut to its first 56. The chain block is
    // the starting vector of the CBC and CFB modes, used afresh by every buffer call.
    CBlowFish(const unsigned char* ucKey, unsigned long keysize, const SBlock& roChain = SBlock(0, 0));

    // One block in place.
    void Encrypt(SBlock& block) const;
    void Decrypt(SBlock& block) const;

    // Whole buffers; a length of 0 or one that is not a multiple of 8 leaves the buffers untouched.
    // A mode other than CBC or CFB works as ECB.
    void Encrypt(unsigned char* buf, unsigned long n, int iMode = ECB);
    void Decrypt(unsigned char* buf, unsigned long n, int iMode = ECB);
    void Encrypt(const unsigned char* in, unsigned char* out, unsigned long n, int iMode = ECB);
    void Decrypt(const unsigned char* in, unsigned char* out, unsigned long n, int iMode = ECB);

    // The round function of the cipher under this key.
    unsigned int F(unsigned int ui) const;

private:
    void run(const unsigned char* in, unsigned char* out, unsigned long n, int iMode, bool bEncrypt);

    SBlock m_oChain0;
    SBlock m_oChain;
    BF_KEY m_key;
};

// 8 bytes, big-endian, to a block and back.
void BytesToBlock(const unsigned char* p, CBlowFish::SBlock& b);
void BlockToBytes(const CBlowFish::SBlock& b, unsigned char* p);
