#include "ChildRun.h"

#include <QProcess>

// QProcess: a Windows program has no fork, and under Wine the child is a Windows program too.
ChildRun RunChild(const QStringList &command, int timeoutMs) {
    ChildRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(command.first(), command.mid(1));
    if (!child.waitForStarted(timeoutMs))
        return run;
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(-1);
        return run;
    }
    run.output = QString::fromLocal8Bit(child.readAllStandardOutput()).remove(QLatin1Char('\r'));
    run.ended = true;
    run.exited = child.exitStatus() == QProcess::NormalExit;
    run.exitCode = run.exited ? child.exitCode() : -1;
    return run;
}
