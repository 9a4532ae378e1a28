// The embedded browser of the record-list viewer, in a module of its own: the browser's libraries
// are large, and loading them only once the viewer's window is on screen keeps its start quick.
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget *korimboCreateWebView(QWidget *parent)
{
    return new QWebEngineView(parent);
}
