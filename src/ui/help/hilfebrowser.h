#pragma once
// The page view of the help window: a text browser that takes its pages,
// style sheet and pictures from the compiled help, and speaks German in its
// context menu. On a dark desktop palette the pages take the help's dark
// colours as well, and a page that is open follows when the palette changes.

#include <QTextBrowser>

class QHelpEngineCore;

namespace tarnolo {

class HilfeBrowser : public QTextBrowser {
public:
    HilfeBrowser(const QHelpEngineCore& hilfe, QWidget* eltern);

    QVariant loadResource(int typ, const QUrl& adresse) override;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void doSetSource(const QUrl& adresse, QTextDocument::ResourceType typ) override;

private:
    /// True when the page's ground is darker than its text.
    bool dunkel() const;
    /// Lays the page shown out again with the colours of the palette now.
    void farbenErneuern();

    const QHelpEngineCore& hilfe_;
    QPalette gezeigtePalette_; ///< the palette the page was read with
};

} // namespace tarnolo
