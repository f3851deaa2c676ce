/*
 * Registers two tables of message data, converted row by row and sealed with keys from different
 * configuration members.
 */
#include "Scripts/UI/Dialogue/MessageMemoryDataSet.h"
#include "Tools/ContentBuild/Table.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

const Table<std::vector<MessageMemoryDataSet>> rememberedMessages("message_memory", "mmjPath");
const Table<std::vector<MessageMemoryIconCharacterNameDataSet>> speakerIcons("speakers", "mijPath");

}  // namespace
}  // namespace content
