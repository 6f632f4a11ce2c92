#pragma once

#include <QString>
#include <mutex>
#include <optional>
#include <vector>

// A ring of message texts that one thread may fill while another empties it.
class WebQue {
 public:
  // One slot always stays empty, so the ring holds one text fewer.
  static constexpr std::size_t MAX_QUE = 6000;

  // A full ring drops the text, and logs one line for each run of dropped texts.
  void Push(QString msg);
  // The oldest text, if there is any.
  std::optional<QString> Pop();
  void GameReset();

 private:
  std::mutex lock_;
  std::vector<QString> queue_ = std::vector<QString>(MAX_QUE);
  std::size_t head_ = 0;  // The slot taken last.
  std::size_t tail_ = 0;  // The slot filled last.
  bool overflowed_ = false;
};
