#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every harness shares: an application object, a scratch application folder, and writing an
// input into a file of it.
namespace KestoFuzz {

// Creates the application object and points the application folder at a fresh scratch folder.
void init(int* argc, char*** argv);
// The scratch application folder.
QString folder();
// Writes the bytes to strPath (creating its folder); false when it cannot.
bool writeFile(const QString& strPath, const uint8_t* data, size_t size);

} // namespace KestoFuzz
