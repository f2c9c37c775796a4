/*
 * Checks the password cipher and the primitives around it: Blowfish with its chaining modes,
 * Base64 and several MD5 forms. The expected values are mostly fixed vectors, joined by round
 * trips and by checks that refused input leaves the caller's buffer alone. The password functions
 * take their key from config.ini in the application folder and fall back to a built-in one. The
 * folder is therefore set to an empty temporary one before the first test, and the test that
 * writes a config.ini removes it again, so that the others see the built-in key.
 */
#include "core/cappfolder.h"
#include "core/cblowfish.h"
#include "core/ckestocipher.h"
#include "testregistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <vector>

class TestCipher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Enciphers with the key in force at the moment of the call. The text is passed as a C string,
    // so it must not contain a zero byte.
    static QByteArray encrypt(const QByteArray& plain)
    {
        // Room for the text and at least one zero byte, in whole blocks of 8: 5 bytes take 8, but
        // 8 bytes take 16. Each byte becomes two digits, and the extra zero in the vector ends the
        // string, as EncryptStringEX writes no terminator.
        const int P = (plain.size() & ~7) + 8;
        std::vector<char> out(size_t(2 * P + 1), 0);
        EncryptStringEX(plain.constData(), out.data());
        return QByteArray(out.data());
    }

    // Upper case to match the way the expected vectors are written.
    static QByteArray hexOf(const unsigned char* p, int n)
    {
        return QByteArray(reinterpret_cast<const char*>(p), n).toHex().toUpper();
    }

private slots:
    void initTestCase()
    {
        // Must hold before the path is used: the tests write config.ini into this folder.
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path()); // no config.ini: the built-in key
    }
    void cleanupTestCase() { CAppFolder::setPath(QString()); }

    // Cipher texts computed independently with another Blowfish implementation, key 5ac37e19b462d84f.
    void encryptVectors_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // An empty text still fills one block of zeros. The 8 and 16 byte rows end with these same
        // 16 digits, because their added block is also all zeros and equal blocks give equal
        // cipher texts.
        QTest::newRow("empty") << QByteArray("") << QByteArray("DF12E0D993FA2AFE");
        QTest::newRow("admin") << QByteArray("admin") << QByteArray("72130B5A30C995E9");
        QTest::newRow("7 bytes") << QByteArray("1234567") << QByteArray("3C19ECAB0A722BFC");
        QTest::newRow("8 bytes: a zero block more") << QByteArray("12345678")
                                                    << QByteArray("082A6D5118B6E9DFDF12E0D993FA2AFE");
        QTest::newRow("16 bytes") << QByteArray("Pass word!123456")
                                  << QByteArray("BB79530329BBD87EFE0736EBDBD30372DF12E0D993FA2AFE");
    }
    void encryptVectors()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        // The function writes exactly the digits: the byte after them stays as the caller left it.
        std::vector<char> out(size_t(cipher.size() + 4), 'x');
        QVERIFY(EncryptStringEX(plain.constData(), out.data()));
        QCOMPARE(QByteArray(out.data(), cipher.size()), cipher);
        QCOMPARE(out[size_t(cipher.size())], 'x');
        QCOMPARE(EncryptPasswordText(QString::fromLatin1(plain)).toLatin1(), cipher);
    }

    void roundTripAllLengths()
    {
        // 95 is the longest password that fits a 96-byte buffer with its terminating zero.
        for (int n = 0; n <= 95; ++n) {
            QByteArray plain;
            for (int i = 0; i < n; ++i)
                plain.append(char(1 + (i * 37 + n) % 255)); // every byte value but 0, high ones too
            const QByteArray cipher = encrypt(plain);
            QCOMPARE(cipher.size(), 2 * ((n & ~7) + 8));
            char out[96];
            // Filled with a non-zero value, so the comparison below succeeds only if the function
            // wrote the terminator itself.
            std::memset(out, 0x55, sizeof(out));
            QVERIFY2(DecryptStringEX(cipher.constData(), out), qPrintable(QString::number(n)));
            QCOMPARE(QByteArray(out), plain);
        }
        QString back;
        // The text form must also carry a character outside ASCII through the cipher unchanged.
        QVERIFY(DecryptPasswordText(EncryptPasswordText(QStringLiteral("pa\u00dfwort")), back));
        QCOMPARE(back, QStringLiteral("pa\u00dfwort"));
        char out[4] = {'x', 'x', 'x', 'x'};
        // An empty cipher text is accepted and gives an empty password; it is not treated as
        // damaged.
        QVERIFY(DecryptStringEX("", out));
        QCOMPARE(out[0], '\0');
    }

    void rejections_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QTest::addColumn<int>("outSize");
        const QByteArray good = encrypt("admin");
        QTest::newRow("odd digits (15)") << good.left(15) << 96;
        // The full cipher text has 32 digits. Cut to 18 it is valid hex of even length, but its 9
        // bytes are not whole blocks of 8.
        QTest::newRow("9 bytes (18 digits)") << encrypt("12345678").left(18) << 96;
        QTest::newRow("lower-case digits") << good.toLower() << 96;
        QTest::newRow("not hex") << QByteArray("G" + good.mid(1)) << 96;
        QTest::newRow("embedded space") << QByteArray(good.left(8) + " " + good.mid(9)) << 96;
        // 96 bytes is the most a password of 95 bytes can take; 104 do not fit a 96-byte buffer.
        QTest::newRow("longer than the buffer") << encrypt(QByteArray(100, 'a')) << 96;
        QTest::newRow("much longer") << QByteArray(4000, 'A') << 96;
        // Ten characters take 16 bytes. The cipher text is good; only the buffer of 8 is too
        // small.
        QTest::newRow("password longer than a small buffer") << encrypt("0123456789") << 8;
        // A block that deciphers to eight non-zero bytes was never made by the cipher.
        QTest::newRow("no zero end") << QByteArray("0123456789ABCDEF") << 96;
    }
    void rejections()
    {
        QFETCH(QByteArray, cipher);
        QFETCH(int, outSize);
        // A marker in every byte shows whether anything was written before the input was refused.
        std::vector<char> out(size_t(outSize), '#');
        QVERIFY(!DecryptStringEX(cipher.constData(), out.data(), outSize));
        for (char c : out)
            QCOMPARE(c, '#'); // untouched
        // The text form takes no buffer size. The small-buffer row holds a good cipher text that
        // it would accept, so it is left out here.
        if (outSize != 96)
            return;
        QString pwd = QStringLiteral("keep");
        QVERIFY(!DecryptPasswordText(QString::fromLatin1(cipher), pwd));
        QCOMPARE(pwd, QStringLiteral("keep"));
    }

    void keyFromSettings()
    {
        // Taken before config.ini exists, as the reference for the built-in key.
        const QByteArray builtIn = encrypt("secret");
        {
            // The inner block matters: QSettings writes the file at the latest in its destructor,
            // so it must be gone before the next call looks for the key.
            QSettings ini(m_dir.path() + "/config.ini", QSettings::IniFormat);
            ini.setValue("System/PasswordCipherKey", "00112233445566778899");
        }
        // No restart or reset happens in between, so the key has to be looked up anew for each
        // call and not kept from the first.
        const QByteArray other = encrypt("secret");
        QVERIFY(other != builtIn);
        char out[96] = {0};
        QVERIFY(DecryptStringEX(other.constData(), out));
        QCOMPARE(QByteArray(out), QByteArray("secret"));
        // The same text under an explicit key.
        char out2[32] = {0};
        EncryptStringEX("secret", out2, QByteArray::fromHex("00112233445566778899"));
        QCOMPARE(QByteArray(out2), other);
        {
            QSettings ini(m_dir.path() + "/config.ini", QSettings::IniFormat);
            ini.setValue("System/PasswordCipherKey", "not hex");
        }
        QCOMPARE(encrypt("secret"), builtIn); // a malformed key falls back to the built-in one
        // The folder serves the whole class, so a file left here would change the key for the
        // other tests.
        QFile::remove(m_dir.path() + "/config.ini");
    }

    // Published Blowfish test vectors (ECB) and the classic CBC / CFB-64 set.
    void blowfishVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("zero") << QByteArray("0000000000000000") << QByteArray("0000000000000000")
                              << QByteArray("4EF997456198DD78");
        QTest::newRow("ones") << QByteArray("FFFFFFFFFFFFFFFF") << QByteArray("FFFFFFFFFFFFFFFF")
                              << QByteArray("51866FD5B85ECB8A");
        QTest::newRow("3000") << QByteArray("3000000000000000") << QByteArray("1000000000000001")
                              << QByteArray("7D856F9A613063F2");
    }
    void blowfishVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        const QByteArray k = QByteArray::fromHex(key);
        // The key is passed as bytes with its length, since it may contain zeros, as the "zero"
        // row does.
        CBlowFish bf(reinterpret_cast<const unsigned char*>(k.constData()), (unsigned long)k.size());
        QByteArray buf = QByteArray::fromHex(plain);
        unsigned char* p = reinterpret_cast<unsigned char*>(buf.data());
        bf.Encrypt(p, 8, CBlowFish::ECB);
        QCOMPARE(hexOf(p, 8), cipher);
        CBlowFish::SBlock block;
        // The same block goes through the SBlock form too, so a difference in byte order between
        // the two ways would show up against the same vector.
        BytesToBlock(reinterpret_cast<const unsigned char*>(QByteArray::fromHex(plain).constData()), block);
        bf.Encrypt(block);
        unsigned char b[8];
        BlockToBytes(block, b);
        QCOMPARE(hexOf(b, 8), cipher);
        // Deciphers in place what the byte form enciphered above, so p must come back as the plain
        // text.
        bf.Decrypt(p, 8, CBlowFish::ECB);
        QCOMPARE(hexOf(p, 8), plain);
    }

    void blowfishChainModes()
    {
        const QByteArray key = QByteArray::fromHex("0123456789ABCDEFF0E1D2C3B4A59687");
        CBlowFish::SBlock iv;
        BytesToBlock(reinterpret_cast<const unsigned char*>(QByteArray::fromHex("FEDCBA9876543210").constData()), iv);
        CBlowFish bf(reinterpret_cast<const unsigned char*>(key.constData()), (unsigned long)key.size(), iv);
        unsigned char data[32] = {0};
        // The text has 28 bytes and the array 32, so the last four stay zero and complete the
        // fourth block. The literal's own terminator is not copied.
        std::memcpy(data, "7654321 Now is the time for ", 28);
        unsigned char out[32];
        bf.Encrypt(data, out, 32, CBlowFish::CBC);
        QCOMPARE(hexOf(out, 32),
                 QByteArray("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC"));
        // Each call starts again from the chain block given at construction.
        bf.Decrypt(out, 32, CBlowFish::CBC);
        QCOMPARE(std::memcmp(out, data, 32), 0);
        // Uses the same object after two CBC calls. The vector matches only if those calls left
        // the stored chain block as it was.
        bf.Encrypt(data, out, 24, CBlowFish::CFB);
        QCOMPARE(hexOf(out, 24), QByteArray("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200"));
        bf.Decrypt(out, 24, CBlowFish::CFB);
        QCOMPARE(std::memcmp(out, data, 24), 0);
        // A length that is not whole blocks leaves the buffer as it was.
        unsigned char odd[12];
        std::memcpy(odd, data, 12);
        // 12 bytes are one and a half blocks; not even the first whole block may be changed.
        bf.Encrypt(odd, 12, CBlowFish::ECB);
        QCOMPARE(std::memcmp(odd, data, 12), 0);
    }

    void base64_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("3 bytes") << QByteArray("Man") << QByteArray("TWFu");
        QTest::newRow("2 bytes") << QByteArray("Ma") << QByteArray("TWE=");
        QTest::newRow("1 byte") << QByteArray("M") << QByteArray("TQ==");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // The 24 bits split into the values 62, 63, 62, 63. These are the two signs beyond letters
        // and digits, and reading the bytes as signed would spoil them.
        QTest::newRow("high bytes") << QByteArray("\xfb\xff\xbf", 3) << QByteArray("+/+/");
    }
    void base64()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        char buf[16];
        // With the buffer full of 'x' the comparison also proves that a terminator is written,
        // including for empty input.
        std::memset(buf, 'x', sizeof(buf));
        Base64Encode(reinterpret_cast<const unsigned char*>(in.constData()), in.size(), buf);
        QCOMPARE(QByteArray(buf), out);
    }

    void md5Codes()
    {
        char code[9] = {0};
        MD5Encrypt(code, "abc");
        QCOMPARE(QByteArray(code), QByteArray("LkM7s2Ht"));
        char v2[33];
        // The last argument selects the form. 0 and 1 give the middle 16 of the 32 digits in lower
        // and upper case, 3 gives all 32 in upper case, which needs 33 bytes with the terminator.
        // An unknown value such as 4 writes nothing.
        MD5EncryptV2(v2, "abc", 0);
        QCOMPARE(QByteArray(v2), QByteArray("3cd24fb0d6963f7d"));
        MD5EncryptV2(v2, "abc", 1);
        QCOMPARE(QByteArray(v2), QByteArray("3CD24FB0D6963F7D"));
        MD5EncryptV2(v2, "abc", 3);
        QCOMPARE(QByteArray(v2), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
        std::memset(v2, 'x', sizeof(v2));
        MD5EncryptV2(v2, "abc", 4);
        QCOMPARE(v2[0], 'x');
    }

    void md5Steps()
    {
        // Fed in uneven chunks across block boundaries, the steps give the one-call digest.
        QByteArray text;
        for (int i = 0; i < 1000; ++i)
            text.append(char(i * 7));
        unsigned char whole[16];
        md5_calc(whole, reinterpret_cast<const unsigned char*>(text.constData()), unsigned(text.size()));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(whole), 16),
                 QCryptographicHash::hash(text, QCryptographicHash::Md5));
        MD5_CTX ctx;
        MD5Init(&ctx);
        int pos = 0;
        // 1 and 63 fill the first block of 64 exactly, 64 is a whole block, and 65 runs one byte
        // over; the later steps start inside a block. Together they are 1000, the length of the
        // text, which is checked after the loop.
        for (int step : {1, 63, 64, 65, 3, 200, 604}) {
            MD5Update(&ctx, reinterpret_cast<const unsigned char*>(text.constData()) + pos, unsigned(step));
            pos += step;
        }
        QCOMPARE(pos, text.size());
        unsigned char stepped[16];
        MD5Final(stepped, &ctx);
        QCOMPARE(std::memcmp(whole, stepped, 16), 0);
        // MD5Final clears the context, so it needs MD5Init again before another digest.
        QCOMPARE(ctx.count[0], 0u); // wiped
    }
};

KESTO_TEST(TestCipher)
#include "tst_cipher.moc"
