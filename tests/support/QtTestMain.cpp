// The main() of the tests that drive widgets: the pack's application object (with its safety net
// under the event handlers, but the plain look) on the offscreen platform, then GoogleTest.
#include "app/KorimboApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder and complains without one (a build machine seldom has a
    // login session that provides it). QTemporaryDir makes it readable by its owner only.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    KorimboApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
