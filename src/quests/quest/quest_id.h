/*
 * Ties a quest's type to the range its number falls in, so that the type can be worked out from
 * the id alone. Where a value is not written out, it is one more than the value before it, which
 * makes Quest2Main 4 and Quest2Side 1001. A quest put into the middle of a block therefore shifts
 * the numbers behind it, and their save keys with them; one added at the end of a block leaves the
 * others as they are.
 */
#pragma once

#include "engine/enum_names.h"

namespace tolvane {

/// The number builds a quest's save keys, and the name its terms.
NAMED_ENUM(QuestID, None = -1, Quest1Main = 3, Quest2Main, Quest3Main, Quest4Main, Quest5Main, Quest6Main, Quest7Main,
           Quest8Main, Quest9Main, Quest10Main, Quest11Main, Quest12Main, Quest13Main, Quest14Main, Quest15Main,
           Quest16Main, Quest17Main, Quest18Main, Quest19Main, Quest20Main, Quest21Main, Quest22Main, Quest23Main,
           Quest24Main, Quest25Main, Quest26Main, Quest27Main, Quest28Main, Quest29Main, Quest30Main, Quest1Side = 1000,
           Quest2Side, Quest3Side, Quest4Side, Quest5Side, Quest6Side, Quest7Side, Quest8Side, Quest9Side, Quest10Side,
           Quest11Side, Quest12Side, Quest13Side, Quest14Side, Quest15Side, Quest16Side, Quest17Side, Quest18Side,
           Quest19Side, Quest20Side, Quest21Side, Quest22Side, Quest23Side, Quest24Side, Quest25Side, Quest26Side,
           Quest27Side, Quest28Side, Quest29Side, Quest30Side, Quest1Task = 2000, Quest2Task, Quest3Task, Quest4Task,
           Quest5Task, Quest6Task, Quest7Task, Quest8Task, Quest9Task, Quest10Task, Quest11Task, Quest12Task,
           Quest13Task, Quest14Task, Quest15Task, Quest16Task, Quest17Task, Quest18Task, Quest19Task, Quest20Task,
           Quest21Task, Quest22Task, Quest23Task, Quest24Task, Quest25Task, Quest26Task, Quest27Task, Quest28Task,
           Quest29Task, Quest30Task, Quest1Daily = 3000, Quest2Daily, Quest3Daily, Quest4Daily, Quest5Daily,
           Quest6Daily, Quest7Daily, Quest8Daily, Quest9Daily, Quest10Daily, Quest11Daily, Quest12Daily, Quest13Daily,
           Quest14Daily, Quest15Daily, Quest16Daily, Quest17Daily, Quest18Daily, Quest19Daily, Quest20Daily,
           Quest21Daily, Quest22Daily, Quest23Daily, Quest24Daily, Quest25Daily, Quest26Daily, Quest27Daily,
           Quest28Daily, Quest29Daily, Quest30Daily, Quest1Weekly = 4000, Quest2Weekly, Quest3Weekly, Quest4Weekly,
           Quest5Weekly, Quest6Weekly, Quest7Weekly, Quest8Weekly, Quest9Weekly, Quest10Weekly, Quest11Weekly,
           Quest12Weekly, Quest13Weekly, Quest14Weekly, Quest15Weekly, Quest16Weekly, Quest17Weekly, Quest18Weekly,
           Quest19Weekly, Quest20Weekly, Quest21Weekly, Quest22Weekly, Quest23Weekly, Quest24Weekly, Quest25Weekly,
           Quest26Weekly, Quest27Weekly, Quest28Weekly, Quest29Weekly, Quest30Weekly);

/// In the order of the log.
NAMED_ENUM(QuestType, None = -1, Main, Side, Task, Daily, Weekly);

namespace QuestIDExtensions {

/// Each type has a thousand numbers to itself.
constexpr QuestType GetQuestType(QuestID id) {
    const int number = static_cast<int>(id);
    // Integer division gives the block, and QuestType must keep its order to match: 3 / 1000 is 0,
    // Main, and 4029 / 1000 is 4, Weekly. The lower test is needed because None is -1, which also
    // divides to 0 and would pass for Main. The upper one keeps 5000 and above from becoming a
    // value that QuestType does not name.
    return id < QuestID::Quest1Main || number >= 5000 ? QuestType::None : static_cast<QuestType>(number / 1000);
}

}  // namespace QuestIDExtensions
}  // namespace tolvane
