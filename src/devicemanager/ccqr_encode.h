#pragma once

// QR Code (model 2) encoder. The symbol itself is built by libqrencode; this class keeps the
// result in the fixed matrix that the pictures of the client read.
//
// After a successful EncodeData, m_nSymbleSize holds the number of modules per side (4 x version +
// 17) and m_byModuleData[column][row] is non-zero for a dark module. After a failed call neither is
// to be used.
class CCQR_Encode
{
public:
    static constexpr int MAX_MODULESIZE = 177; // side of a version 40 symbol

    CCQR_Encode();

    // nLevel: 0 L, 1 M, 2 Q, 3 H. nVersion: 0 picks the smallest version that holds the text,
    // otherwise the version to use (1 to 40). bAutoExtent: a given version that is too small for the
    // text is raised to the one needed; without it such a text fails. nMaskingNo: -1 lets the
    // encoder choose, 0 to 7 forces that mask pattern. nLength <= 0 takes the text up to its NUL.
    // False for an empty text, invalid arguments or a text that no allowed symbol can hold.
    bool EncodeData(int nLevel, int nVersion, bool bAutoExtent, int nMaskingNo, const char* lpsSource,
                    int nLength = 0);

    // The version of the last successful encoding (1 to 40), 0 before one.
    int version() const { return m_nVersion; }
    // The mask pattern of the last successful encoding (0 to 7), -1 before one.
    int maskPattern() const { return m_nMaskingNo; }

    int m_nSymbleSize;
    unsigned char m_byModuleData[MAX_MODULESIZE][MAX_MODULESIZE];

private:
    int m_nVersion;
    int m_nMaskingNo;
};
