#include "serial_backends.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "interruption.h"
#include "loopback_listener.h"

namespace nwsim::cli {

namespace {

using Deliver = std::function<void(std::string_view)>;

// Reads what is there on `fd` into `deliver`; false at the end of the stream or on an error.
bool read_into(int fd, const Deliver &deliver) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        deliver(std::string_view(buffer, static_cast<std::size_t>(n)));
        return true;
    }
    return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// Writes all of `bytes`, waiting while the host's side is full; false when the host has gone.
bool write_all(int fd, std::string_view bytes, bool socket) {
    while (!bytes.empty()) {
        const ssize_t n = socket ? send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                 : ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EAGAIN) {
            pollfd out{fd, POLLOUT, 0};
            ::poll(&out, 1, -1);
            if ((out.revents & (POLLHUP | POLLERR)) != 0) {
                return false;
            }
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

class NullBackend : public SerialBackend {
  public:
    void write(std::string_view) override {}
};

// Output only, written as it comes (a program can follow the file while the run goes on).
class FileBackend : public SerialBackend {
  public:
    explicit FileBackend(std::string path) : path_(std::move(path)) {}
    ~FileBackend() override {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    bool open(std::string &error) {
        file_ = std::fopen(path_.c_str(), "wb");
        if (file_ == nullptr) {
            error = "cannot write serial file '" + path_ + "': " + std::strerror(errno);
        }
        return file_ != nullptr;
    }
    void write(std::string_view bytes) override {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
            std::fflush(file_) != 0) {
            failed_errno_ = failed_errno_ != 0 ? failed_errno_ : errno;
        }
    }
    bool finish(std::string &error) override {
        if (failed_errno_ != 0) {
            error = "cannot write serial file '" + path_ + "': " + std::strerror(failed_errno_) +
                    " (the output is incomplete)";
        }
        return failed_errno_ == 0;
    }

  private:
    std::string path_;
    std::FILE *file_ = nullptr;
    int failed_errno_ = 0;
};

// A TCP server on 127.0.0.1 for one client at a time: the client gets the output from when it
// connects, and what it sends goes to the chip. Another client is taken once the first has gone.
class TcpBackend : public SerialBackend {
  public:
    TcpBackend(std::uint16_t port, Deliver deliver) : port_(port), deliver_(std::move(deliver)) {}
    ~TcpBackend() override {
        for (int fd : {client_, listener_}) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }
    bool open(std::string &error) {
        listener_ = gdb::listen_on_loopback(port_, error);
        if (listener_ < 0) {
            return false;
        }
        sockaddr_in address{};  // the port bound, for tcp:0
        socklen_t length = sizeof address;
        if (getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            error =
                "cannot listen on 127.0.0.1:" + std::to_string(port_) + ": " + std::strerror(errno);
            return false;
        }
        port_ = ntohs(address.sin_port);
        return true;
    }
    std::string address() const override { return "127.0.0.1:" + std::to_string(port_); }
    bool wait_for_host() override {
        while (client_ < 0 && interruption() == 0) {
            accept_client();  // a signal ends the wait with EINTR
        }
        return client_ >= 0;
    }
    void write(std::string_view bytes) override {
        if (client_ >= 0 && !write_all(client_, bytes, true)) {
            drop_client();
        }
    }
    void watch(std::vector<pollfd> &fds) override {
        fds.push_back({client_ >= 0 ? client_ : listener_, POLLIN, 0});
    }
    void serve(const pollfd *fds) override {
        if (fds[0].revents == 0) {
            return;
        }
        if (client_ < 0) {
            accept_client();
        } else if (!read_into(client_, deliver_)) {
            drop_client();
        }
    }
    // A client can always come.
    bool may_deliver() const override { return true; }

  private:
    void accept_client() { client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); }
    void drop_client() {
        close(client_);
        client_ = -1;
    }

    std::uint16_t port_;
    Deliver deliver_;
    int listener_ = -1;
    int client_ = -1;
};

// A pseudo-terminal in raw mode (no echo, no line editing, bytes as they are). A program on the
// other side has it open while the master side shows no hang-up; output meanwhile is dropped,
// as on a line with nobody at the other end.
class PtyBackend : public SerialBackend {
  public:
    explicit PtyBackend(Deliver deliver) : deliver_(std::move(deliver)) {}
    ~PtyBackend() override {
        if (master_ >= 0) {
            close(master_);
        }
    }
    bool open(std::string &error) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios mode{};
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 ||
            ptsname(master_) == nullptr || tcgetattr(master_, &mode) != 0) {
            error = std::string("cannot make a pseudo-terminal: ") + std::strerror(errno);
            return false;
        }
        path_ = ptsname(master_);
        cfmakeraw(&mode);
        tcsetattr(master_, TCSANOW, &mode);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        // The master shows a hang-up only once the other side has been open and closed again:
        // opened and closed here, it shows one until a host program opens it.
        const int other_side = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (other_side < 0) {
            error = "cannot open the pseudo-terminal '" + path_ + "': " + std::strerror(errno);
            return false;
        }
        close(other_side);
        return true;
    }
    std::string address() const override { return path_; }
    bool wait_for_host() override {
        while (!host_there() && interruption() == 0) {
            usleep(20'000);
        }
        host_open_ = interruption() == 0;
        return host_open_;
    }
    void write(std::string_view bytes) override {
        if (host_there()) {
            write_all(master_, bytes, false);
        }
    }
    // While nobody has the other side open the master reports a hang-up at once, so it is not
    // polled then; serve() looks again each time (polled_again).
    void watch(std::vector<pollfd> &fds) override {
        if (host_open_) {
            fds.push_back({master_, POLLIN, 0});
        }
    }
    void serve(const pollfd *fds) override {
        if (!host_open_) {
            host_open_ = host_there();
        } else if ((fds[0].revents & POLLIN) != 0) {
            read_into(master_, deliver_);
        } else if ((fds[0].revents & POLLHUP) != 0) {
            host_open_ = false;
        }
    }
    bool may_deliver() const override { return true; }
    bool polled_again() const override { return !host_open_; }

  private:
    bool host_there() const {
        pollfd probe{master_, POLLIN, 0};
        ::poll(&probe, 1, 0);
        return (probe.revents & POLLHUP) == 0;
    }

    Deliver deliver_;
    int master_ = -1;
    std::string path_;
    bool host_open_ = false;
};

}  // namespace

bool open_serial_backend(const SerialSpec &spec, std::function<void(std::string_view)> deliver,
                         std::unique_ptr<SerialBackend> &backend, std::string &error) {
    std::string why;
    bool opened = true;
    switch (spec.backend) {
        case SerialSpec::Backend::Stdio:
            backend.reset();
            return true;
        case SerialSpec::Backend::Null:
            backend = std::make_unique<NullBackend>();
            return true;
        case SerialSpec::Backend::File: {
            auto file = std::make_unique<FileBackend>(spec.path);
            opened = file->open(why);
            backend = std::move(file);
            break;
        }
        case SerialSpec::Backend::Tcp: {
            auto tcp = std::make_unique<TcpBackend>(spec.tcp_port, std::move(deliver));
            opened = tcp->open(why);
            backend = std::move(tcp);
            break;
        }
        case SerialSpec::Backend::Pty: {
            auto pty = std::make_unique<PtyBackend>(std::move(deliver));
            opened = pty->open(why);
            backend = std::move(pty);
            break;
        }
    }
    if (!opened) {
        backend.reset();
        error = "--serial " + spec.text + ": " + why;
    }
    return opened;
}

}  // namespace nwsim::cli
