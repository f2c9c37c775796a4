/*
 * Fills the seam object with the real Qt dialogs, menus, drags and screen query. A static
 * initialiser registers install, which then assigns one lambda to each slot. The lambdas capture
 * nothing, so they hold no state between calls or resets. Those that open a dialog, menu or drag
 * return only when the user has finished with it.
 */
#include "widgets/cwidgetseams.h"

#include "core/cseams.h"
#include "widgets/cmessagebox.h"

#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace {

// The bool exists for its initialiser's side effect. It runs during static initialisation, so
// addDefaults must not rely on globals of other source files being constructed already.
const bool s_installed = [] {
    CSeams::addDefaults(&CWidgetSeams::install);
    return true;
}();

// The text overloads of QMessageBox leave out trailing buttons whose text is empty: with two
// texts, index 2 gives an empty string and the box shows two buttons.
QString button(const QStringList& buttons, int index)
{
    return index < buttons.size() ? buttons.at(index) : QString();
}

} // namespace

void CWidgetSeams::install(CSeams& seams)
{
    seams.runDialog = [](QDialog* dialog) { return dialog->exec(); };
    seams.ask = [](const CQuestion& q) {
        if (q.bOwnBox)
            return CMessageBox::runOwnBox(q);
        const QString b0 = button(q.buttons, 0);
        const QString b1 = button(q.buttons, 1);
        const QString b2 = button(q.buttons, 2);
        switch (q.nKind) {
        case CMessageBox::Warning:
            return QMessageBox::warning(q.pParent, q.strTitle, q.strText, b0, b1, b2, q.nDefaultButton,
                                        q.nEscapeButton);
        case CMessageBox::Information:
            return QMessageBox::information(q.pParent, q.strTitle, q.strText, b0, b1, b2, q.nDefaultButton,
                                            q.nEscapeButton);
        // Any kind other than the two above is asked as a question.
        default:
            return QMessageBox::question(q.pParent, q.strTitle, q.strText, b0, b1, b2, q.nDefaultButton,
                                         q.nEscapeButton);
        }
    };
    seams.chooseFile = [](QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          bool save) {
        // Both return an empty string when the user cancels.
        return save ? QFileDialog::getSaveFileName(parent, caption, dir, filter)
                    : QFileDialog::getOpenFileName(parent, caption, dir, filter);
    };
    seams.chooseFolder = [](QWidget* parent, const QString& caption, const QString& dir) {
        return QFileDialog::getExistingDirectory(parent, caption, dir,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    seams.runMenu = [](QMenu* menu, const QPoint& pos) { return menu->exec(pos); };
    seams.runDrag = [](QDrag* drag) { drag->exec(Qt::MoveAction); };
    seams.availableGeometry = [](const QWidget* widget) {
        QScreen* screen = widget ? widget->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // The rectangle is empty when there is no screen at all, so callers must not divide by its
        // size.
        return screen ? screen->availableGeometry() : QRect();
    };
}
