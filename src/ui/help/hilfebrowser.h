#pragma once
// The page view of the help window: a text browser that takes its pages,
// style sheet and pictures from the compiled help, and speaks German in its
// context menu.

#include <QTextBrowser>

class QHelpEngineCore;

namespace tarnolo {

class HilfeBrowser : public QTextBrowser {
public:
    HilfeBrowser(const QHelpEngineCore& hilfe, QWidget* eltern);

    QVariant loadResource(int typ, const QUrl& adresse) override;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void doSetSource(const QUrl& adresse, QTextDocument::ResourceType typ) override;

private:
    const QHelpEngineCore& hilfe_;
};

} // namespace tarnolo
