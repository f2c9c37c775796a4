#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

// Writes a page's form into its record in two steps: every field is checked first, and only when
// all of them pass are they written, so that a refused save leaves the record as it was. Controls
// that are not shown on the page are skipped (neither checked nor written), and a value the
// operator left as the record holds it goes back as the bytes that came, whatever they are.
//
//     CFieldWriter w(this);
//     w.flag(ui->checkBoxEnable, &m_pRecord->bEnable);
//     w.text(ui->lineEditServer, m_pRecord->szServer, ui->labelServer->text());
//     w.number(ui->lineEditPort, &m_pRecord->nPort, 0, 65535, ui->labelPort->text());
//     if (!w.commit()) // the first refusal was shown as a toast
//         return;
//     trySaveConfig();
class CFieldWriter
{
    Q_DECLARE_TR_FUNCTIONS(CFieldWriter)

public:
    explicit CFieldWriter(const QWidget* page);

    // A flag byte (or int) written as 1 when ticked, else 0.
    void flag(const QAbstractButton* box, unsigned char* field);
    void flag(const QAbstractButton* box, int* field);

    // Local 8-bit text: refused when its bytes and the terminator do not fit the field.
    void text(const QLineEdit* edit, char* field, int width, const QString& name);
    template <int N>
    void text(const QLineEdit* edit, char (&field)[N], const QString& name)
    {
        text(edit, field, N, name);
    }
    // The same for a text given by the page (a combo's current text, a value kept elsewhere).
    void text(const QString& value, char* field, int width, const QString& name);
    // Local 8-bit text that may fill the whole field without a terminator; refused when longer.
    void fullText(const QLineEdit* edit, char* field, int width, const QString& name);

    // A whole number from nMin to nMax; an empty edit gives nEmptyValue (which may lie outside the
    // range: "not set"). Anything else is refused.
    void number(const QLineEdit* edit, int* field, int nMin, int nMax, const QString& name, int nEmptyValue = 0);
    // The same into a 16-bit field (ports).
    void number(const QLineEdit* edit, unsigned short* field, int nMin, int nMax, const QString& name,
                int nEmptyValue = 0);

    // A dotted IPv4 address into a record address field (network order); empty gives 0.0.0.0.
    void address(const QLineEdit* edit, unsigned int* field, const QString& name);

    // The current item's index; nothing is written when the combo has no current item.
    void index(const QComboBox* box, int* field);
    // The current item's index, -1 when the combo has no current item.
    void indexOrNone(const QComboBox* box, int* field);

    // A check of the page's own: the save is refused with this message.
    void refuse(const QString& message);

    bool refused() const { return !m_refusal.isEmpty(); }
    QString refusal() const { return m_refusal; }

    // Writes every field when nothing was refused and returns true; otherwise shows the first
    // refusal as a toast, writes nothing and returns false.
    bool commit();

    // The messages, for pages and tests.
    static QString numberRefusal(const QString& name, int nMin, int nMax);
    static QString addressRefusal(const QString& name);
    static QString textRefusal(const QString& name, int nBytes);

private:
    bool shown(const QWidget* control) const;
    bool checkNumber(const QLineEdit* edit, int nCurrent, int nMin, int nMax, const QString& name, int nEmptyValue,
                     int* out);

    const QWidget* m_page;
    QString m_refusal;
    std::vector<std::function<void()>> m_writes;
};
