/*
 * Runs a program as a child process with pipes on its standard input, output and error. It feeds
 * the child the given input and collects both outputs until each one closes. It then waits for the
 * child and returns the exit code. A single poll loop both writes the input and drains the
 * outputs, so neither side is left waiting on a full pipe. RunCli puts --home first and runs the
 * program at DORVO_TEST_CLI.
 */
#include "support/RunProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace dorvo::test {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input) {
    int in[2], out[2], err[2];
    // O_CLOEXEC keeps the pipe ends from surviving into the executed program; the copies dup2
    // makes on 0, 1 and 2 do not carry the flag.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the destructors and exit handlers copied from
        // the parent, and 127 is the usual code for a program that could not run.
        _exit(127);
    }
    // The parent closes the child's ends, so each read sees end of file once the child's copies
    // are gone.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    ProcessResult r;
    std::size_t written = 0;
    // With no input, stdin closes at once and the child reads end of file.
    if (input.empty()) close(in[1]);
    bool inOpen = !input.empty(), outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[3];
        int n = 0;
        if (outOpen) fds[n++] = {out[0], POLLIN, 0};
        if (errOpen) fds[n++] = {err[0], POLLIN, 0};
        if (inOpen) fds[n++] = {in[1], POLLOUT, 0};
        // Waits with no timeout; streams leave the set as they close.
        poll(fds, static_cast<nfds_t>(n), -1);
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == in[1]) {
                const ssize_t w = write(in[1], input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                // A failed or zero write, or all input sent, closes stdin.
                if (w <= 0 || written == input.size()) {
                    close(in[1]);
                    inOpen = false;
                }
                continue;
            }
            char buf[4096];
            // A read of 0 or an error ends that stream; the loop stops when both outputs have
            // ended.
            const ssize_t got = read(fds[i].fd, buf, sizeof buf);
            std::string& sink = fds[i].fd == out[0] ? r.out : r.err;
            if (got > 0) {
                sink.append(buf, static_cast<std::size_t>(got));
            } else {
                (fds[i].fd == out[0] ? outOpen : errOpen) = false;
            }
        }
    }
    if (inOpen) close(in[1]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal is reported as −1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

ProcessResult RunCli(const std::string& home, const std::vector<std::string>& args, const std::string& input) {
    std::vector<std::string> all = {"--home", home};
    all.insert(all.end(), args.begin(), args.end());
    return RunProcess(DORVO_TEST_CLI, all, input);
}

}  // namespace dorvo::test
