/*
 * Keeps secrets in memory and stores them as one serialized record, in the system keyring or else
 * in an encrypted file. The first use creates the single Secrets object, which waits for its
 * worker to read the vault. Later reads come from memory, while each change queues a complete
 * snapshot for the worker to write. A marker file tells the next start which of the two places to
 * read.
 */
#include "platform/storage/ProtectedStore.h"

#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/events/Worker.h"
#include "platform/storage/Files.h"

#include <QEventLoop>
#include <QFile>

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace orvanta {

namespace {

const QString keyringService = "Orvanta";

/// Where the secrets lie. All but the constructor may block, and run on the worker's thread.
class Vault {
public:
    QByteArray read() const { return QFile::exists(keyringMark_) ? readKeyring() : readSealed(); }

    void write(const QByteArray& content) const
    {
        // The keyring is tried at every write. The files of the other place are removed only once
        // the secrets are stored and the marker is set; if neither place takes them, the marker
        // and the old files stay.
        if (writeKeyring(content) && Files::write(keyringMark_, {})) {
            QFile::remove(sealedFile_);
            QFile::remove(keyFile_);
        } else if (writeSealed(content)) {
            QFile::remove(keyringMark_);
        } else {
            trace("The secrets could not be stored");
        }
    }

private:
    static unsigned char* raw(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

    static QByteArray randomBytes(qsizetype count)
    {
        QByteArray bytes(count, 0);
        randombytes_buf(bytes.data(), std::size_t(count));
        return bytes;
    }

    bool perform(QKeychain::Job& job) const
    {
        if (!hasSessionBus_)
            return false;
        // The job reports through a signal, so a local event loop turns it into a blocking call on
        // the worker's thread.
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        // The callers keep the job on their stack and read it after it has finished, so it must
        // not delete itself.
        job.setAutoDelete(false);
        job.setKey(keyringEntry_);
        job.start();
        loop.exec();
        if (job.error() != QKeychain::NoError)
            trace("The keyring is not available: " + job.errorString());
        return job.error() == QKeychain::NoError;
    }

    QByteArray readKeyring() const
    {
        QKeychain::ReadPasswordJob job(keyringService);
        return perform(job) ? QByteArray::fromBase64(job.textData().toLatin1()) : QByteArray();
    }

    bool writeKeyring(const QByteArray& content) const
    {
        QKeychain::WritePasswordJob job(keyringService);
        // The keyring entry is a text and the content is binary, hence Base64.
        job.setTextData(QString::fromLatin1(content.toBase64()));
        return perform(job);
    }

    /// The file is the nonce followed by the sealed content.
    QByteArray readSealed() const
    {
        QByteArray key = Files::read(keyFile_).value_or(QByteArray());
        QByteArray nonce = Files::read(sealedFile_).value_or(QByteArray());
        // The array named nonce holds the whole file, of which the library reads only the first 24
        // bytes. For 100 bytes of content the file has 140: 24 of nonce, 16 of authentication tag
        // and the 100 sealed ones. A missing or short file leaves the box too small and ends
        // below.
        QByteArray box = nonce.mid(crypto_secretbox_NONCEBYTES);
        if (key.size() != crypto_secretbox_KEYBYTES || box.size() < crypto_secretbox_MACBYTES || sodium_init() < 0)
            return {};
        QByteArray content(box.size() - crypto_secretbox_MACBYTES, 0);
        // Opening checks the tag first, so a wrong key or a changed file gives nothing instead of
        // garbage.
        const bool intact = crypto_secretbox_open_easy(raw(content), raw(box), box.size(), raw(nonce), raw(key)) == 0;
        return intact ? content : QByteArray();
    }

    bool writeSealed(QByteArray content) const
    {
        // Must come before the random bytes are drawn. It gives 1 when the library is already set
        // up, so only a negative result is a failure.
        if (sodium_init() < 0)
            return false;
        QByteArray key = Files::read(keyFile_).value_or(QByteArray());
        if (key.size() != crypto_secretbox_KEYBYTES) {
            key = randomBytes(crypto_secretbox_KEYBYTES);
            // The key is stored before anything is sealed with it, as a sealed file without its
            // key could not be opened again.
            if (!Files::write(keyFile_, key))
                return false;
        }
        // Fresh for each write, because the key stays the same and a nonce must not be used twice
        // with one key.
        QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
        QByteArray box(content.size() + crypto_secretbox_MACBYTES, 0);
        return crypto_secretbox_easy(raw(box), raw(content), content.size(), raw(nonce), raw(key)) == 0 &&
               Files::write(sealedFile_, nonce + box);
    }

    const bool hasSessionBus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS") != "disabled:";
    /// Each private folder has an entry of its own.
    const QString keyringEntry_ = Files::inStorage();
    /// Exists while the keyring holds the newest secrets, so that nobody is asked to unlock it for nothing.
    const QString keyringMark_ = Files::inStorage("secrets/in-keyring");
    const QString keyFile_ = Files::inStorage("secrets/key");
    const QString sealedFile_ = Files::inStorage("secrets/sealed");
};

class Secrets : public Object {
public:
    Secrets()
    {
        QByteArray content;
        // The lambda writes to a local variable, so the constructor has to wait for it.
        worker_->runAndWait([&] { content = vault_.read(); });
        if (const auto stored = Value::deserialize(content); stored && stored->is<Record>())
            values_ = *stored->as<Record>();
        Application::events().on(Application::EXITING, this, [this] { worker_.reset(); }, {.priority = -1});
    }

    const Value& get(const QString& key) const { return values_[key]; }

    void set(const QString& key, const Value& secret)
    {
        if (get(key) == secret)
            return;
        values_.set(key, secret);
        // Serialized here, on the caller's thread, so that the worker never touches values_ while
        // it changes. Once the exit handler has dropped the worker, a change stays in memory only.
        if (worker_)
            worker_->run([this, content = Value(values_).serialize()] { vault_.write(content); });
    }

private:
    const Vault vault_;
    Record values_;
    // Declared after vault_ and therefore destroyed before it, as the queued jobs use the vault.
    std::unique_ptr<Worker> worker_ = std::make_unique<Worker>();
};

Secrets& secrets()
{
    static Secrets instance;
    return instance;
}

} // namespace

OptionalText ProtectedStore::get(const QString& key)
{
    return secrets().get(key).toOptionalText();
}

void ProtectedStore::set(const QString& key, const QString& secret)
{
    secrets().set(key, secret);
}

void ProtectedStore::remove(const QString& key)
{
    secrets().set(key, {});
}

} // namespace orvanta
