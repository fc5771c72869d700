#pragma once
// The contact window of the help menu ("Autorenkontakt"): how to reach the
// makers of Tarnolo beside a small logo, with a button that opens their web
// page in the browser, and "&OK" (also Enter and Escape) to close it. The
// web page and the mail address are those the build was configured with;
// without them the window says so and where help is found instead, and it
// offers no button that could open nothing.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace tarnolo {

/// Opens a web page in the user's browser. Only http and https addresses are
/// opened; false when none was opened.
using WebseitenOeffner = std::function<bool(const QUrl&)>;
/// The browser of the desktop (QDesktopServices).
WebseitenOeffner DesktopBrowser();

/// Opens `adresse` with `oeffner`; when that fails, a message names the
/// address, so the user can open it by hand.
void WebseiteOeffnen(QWidget* eltern, const QString& titel, const QString& adresse, const WebseitenOeffner& oeffner);

class frmKontakt : public QDialog {
    Q_OBJECT
public:
    /// `webadresse` and `kontakt` may be empty; `titelText` titles messages.
    frmKontakt(const QString& titelText, const QString& webadresse, const QString& kontakt,
               WebseitenOeffner oeffner = DesktopBrowser(), QWidget* eltern = nullptr);

    /// What the window says for these settings.
    static QString KontaktText(const QString& webadresse, const QString& kontakt);

    // Elements, for tests and screenshots.
    QLabel* imgLogo() const { return logo_; }
    QLabel* labKontakt() const { return text_; }
    QPushButton* cmdWebseite() const { return web_; }
    QPushButton* cmdOK() const { return ok_; }

private:
    QLabel* logo_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* web_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tarnolo
