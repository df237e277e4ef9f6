#pragma once

#include <QString>
#include <QStringList>

// Member photos: kept as copies in the folder "photos" beside the database file, named by a hash
// of their content, so that [照片] stays a short path that survives the original file moving and
// a typed member number never becomes part of a file name.
namespace members {

// The picture kinds the program shows, by file extension (lower case, without the dot).
QStringList photoExtensions();
bool isShownPhotoKind(const QString& path);

// The folder of the copies: "photos" in the folder that holds the database file.
QString photoFolder(const QString& databasePath);
// The file [照片] names: a path relative to the database's folder, or an older absolute one.
QString photoFile(const QString& databasePath, const QString& stored);

// Copies the chosen picture into the photo folder (created with mode 0700) under the hash of its
// content and its extension, and returns what [照片] stores: "photos/<hash>.<ext>". An existing
// copy is never overwritten (the same name means the same content). Throws data::Error when the
// file cannot be read or copied.
QString StorePhoto(const QString& databasePath, const QString& chosenFile);

} // namespace members
