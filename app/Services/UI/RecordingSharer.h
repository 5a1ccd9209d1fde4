// A share sheet for tests: remembers every request (with the file's bytes at that moment)
// instead of showing anything. Nothing leaves the process.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Services/UI/ISharer.h"

namespace Korrin::UI {

/// Records share requests in order.
class RecordingSharer : public ISharer {
public:
  struct Record {
    ShareRequest Request;
    /// The shared file's contents when it was shared ("" when there was none or it was missing).
    std::string FileBytes;
    bool FileExisted = false;
  };

  ShareResult Open(const ShareRequest& request) override {
    Record record{request, {}, false};
    if (!request.FilePath.empty()) {
      std::ifstream in(request.FilePath, std::ios::binary);
      record.FileExisted = static_cast<bool>(in);
      record.FileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    _records.push_back(std::move(record));
    return {true, ""};
  }
  /// The requests received, oldest first.
  const std::vector<Record>& GetRecords() const { return _records; }

private:
  std::vector<Record> _records;
};

}  // namespace Korrin::UI
