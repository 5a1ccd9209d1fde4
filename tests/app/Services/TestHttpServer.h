// A one-thread HTTP server on 127.0.0.1 for the network tests: answers every request with a
// fixed reply, or accepts and never answers, and keeps the bodies it was sent.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace svc {

class TestHttpServer {
public:
  /// reply is the whole response ("HTTP/1.1 200 OK\r\n..."); "" = accept and stay silent.
  explicit TestHttpServer(std::string reply) : _reply(std::move(reply)) {
    _listen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(_listen, 8);
    socklen_t len = sizeof addr;
    getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    _thread = std::thread([this] { Loop(); });
  }
  ~TestHttpServer() {
    _stop = true;
    _thread.join();
    for (int fd : _open) close(fd);
    close(_listen);
  }

  static std::string Ok(const std::string& body, const std::string& status = "200 OK") {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }
  std::string Url(const std::string& path = "/config.json") const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }
  /// The requests received so far (head and body).
  std::vector<std::string> Requests() {
    std::lock_guard lock(_mutex);
    return _requests;
  }

private:
  void Loop() {
    while (!_stop) {
      pollfd p{_listen, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(_listen, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request = ReadRequest(fd);
      {
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
      }
      if (_reply.empty()) {
        _open.push_back(fd);  // silent: the client waits for its time-out
        continue;
      }
      send(fd, _reply.data(), _reply.size(), MSG_NOSIGNAL);
      close(fd);
    }
  }
  // Reads the head and, when announced, the body.
  static std::string ReadRequest(int fd) {
    std::string data;
    char buf[4096];
    for (int i = 0; i < 200; ++i) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) {
        if (data.find("\r\n\r\n") != std::string::npos) break;
        continue;
      }
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      data.append(buf, static_cast<size_t>(n));
      size_t head = data.find("\r\n\r\n");
      if (head == std::string::npos) continue;
      size_t cl = data.find("Content-Length: ");
      size_t want = cl == std::string::npos ? 0 : std::stoul(data.substr(cl + 16));
      if (data.size() >= head + 4 + want) break;
    }
    return data;
  }

  std::string _reply;
  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::thread _thread;
  std::mutex _mutex;
  std::vector<std::string> _requests;
  std::vector<int> _open;
};

}  // namespace svc
