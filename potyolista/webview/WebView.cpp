// The embedded browser of the record-list viewer, in a module of its own: the browser's libraries
// are large, and loading them only once the viewer's window is on screen keeps its start quick.
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineView>

// QtGui's own hook for the context that every OpenGL context of the process shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

extern "C" Q_DECL_EXPORT QWidget *korimboCreateWebView(QWidget *parent)
{
    // The browser draws through a context shared with the application's. Qt's public way,
    // Qt::AA_ShareOpenGLContexts, makes that context when the application starts: on a
    // software-rendered display the viewer then took about 450 ms to show its window instead of
    // about 175 ms. So the viewer makes it here, just before the browser needs it, through the
    // hook that the attribute itself uses.
    if (!QOpenGLContext::globalShareContext()) {
        auto *shared = new QOpenGLContext(QCoreApplication::instance());
        if (shared->create())
            qt_gl_set_global_share_context(shared);
        else
            delete shared;
    }
    return new QWebEngineView(parent);
}
