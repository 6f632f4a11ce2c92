/*
 * Runs each corpus file through the message reader, whole and then shortened byte by byte down to
 * one, and expects it to return true every time.
 */
#include <QDir>
#include <QFile>

#include "fuzz/read_message.h"

TEST(FuzzCorpus, EveryInputAndEveryTruncationOfItIsHarmless) {
  const QDir corpus(CARDROOM_TESTS_DIR "/fuzz/corpus");
  const QStringList names = corpus.entryList(QDir::Files);
  // An empty list would let the loop pass without reading anything.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    for (QByteArray bytes = file.readAll(); !bytes.isEmpty(); bytes.chop(1)) {
      EXPECT_TRUE(ReadsAsEveryReceiverWould(bytes))
          << name.toStdString() << ", first " << bytes.size() << " bytes";
    }
  }
}
