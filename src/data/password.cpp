/*
 * Hashes passwords with libsodium and checks typed ones against the stored text. A hash carries
 * its own salt and cost settings, so checking needs only that text and the typed password.
 */
#include "data/password.h"

#include "data/error.h"

#include <sodium.h>

namespace data {

namespace {
void ensureSodium()
{
    // The static initialiser runs once even when threads race; sodium_init() returns 1 if already
    // done, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Error(QStringLiteral("密码库初始化失败"));
}
} // namespace

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray text = password.toUtf8();
    // Room for the terminating zero is included, which fromLatin1() below relies on.
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a log-in must answer at once on a front-desk machine.
    if (crypto_pwhash_str(out, text.constData(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error(QStringLiteral("密码加密失败：内存不足"));
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool verifyPassword(const QString& stored, const QString& typed)
{
    if (!isPasswordHash(stored))
        return stored == typed;
    ensureSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray text = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), text.constData(), text.size()) == 0;
}

} // namespace data
