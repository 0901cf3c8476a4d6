#include "ChildRun.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs command[0] with the other items as its arguments; its standard error stays this
// process's. Started with fork and exec rather than QProcess: Qt starts a child with
// clone(CLONE_PIDFD), which qemu-user, the emulator of a cross build's tests, refuses with EINVAL,
// whereas the C library's fork works there too.
ChildRun RunChild(const QStringList &command, int timeoutMs) {
    ChildRun run;
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        return run;
    }

    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = left > 0 ? poll(&readable, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // the child closed its output: it is ending
        output.append(buffer, count);
    }
    close(pipeEnds[0]);
    run.output = QString::fromLocal8Bit(output);

    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() >= timeoutMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return run;
        }
        QThread::msleep(10);
    }
    run.ended = true;
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    return run;
}
