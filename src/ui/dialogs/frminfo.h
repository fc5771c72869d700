#pragma once
// frmInfo: the about box of the help menu. Under the banner it names the
// program, its version as built, what it is, its licence and where its
// pictures come from; "OK" closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarnolo {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    /// `titelText` is the program title; `version` the version of the build.
    frmInfo(const QString& titelText, const QString& version, QWidget* eltern = nullptr);

    /// The program's information text below its title.
    static QString InfoText(const QString& version);

    // Elements by their window names, for tests and screenshots.
    QLabel* imgverlauf() const { return verlauf_; }
    QLabel* labInfo() const { return info_; }
    QPushButton* cmdOK() const { return ok_; }

private:
    QLabel* verlauf_ = nullptr;
    QLabel* info_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tarnolo
