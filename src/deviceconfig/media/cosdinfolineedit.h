#pragma once

#include <QLineEdit>

// A line edit for one OSD text line: its text is cut to a weight limit in which the common Chinese
// ideographs (U+4E00..U+9FA5) weigh 2 and every other UTF-16 unit 1, while it is typed or pasted.
class COSDInfoLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit COSDInfoLineEdit(QWidget* parent = nullptr, int nMaxWeight = 32);

    int maxWeight() const { return m_nMaxWeight; }
    // The longest head of a text within the weight limit; a surrogate pair is never split.
    static QString weightCut(const QString& strText, int nMaxWeight);

public slots:
    void slotFilter(const QString& text);

private:
    int m_nMaxWeight;
};
