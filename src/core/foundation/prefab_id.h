#pragma once

#include "core/prelude.h"
#include "engine/enum_names.h"

namespace tolvane {

/// Every template that the game spawns while it runs.
NAMED_ENUM(PrefabID, TravelingHeroes, BeingCard, CasualtyPortrait, Text, ParticleDust, BattleCharacter,
           FloatingBuildingIcon, EffectPopup, WorldSlider, StoreItem, InventoryAmountIcon, Wagon, AudioSource,
           ResourceEventInstant, ResourceEventWagon, ResourceEventSuperWagon, ResourcePopup, ParticleDustBig,
           ForgeClaimPopup, InfoPopup, CriticalErrorPopup, ResourceSummaryEntry, NewLabel, MysteryCard,
           BattleReportListEntry, TravelingHero, CharacterShoot, ResourceEventSuperChestWagon, HeroSummaryEntry,
           LoadingScreen, ConfirmationPopup, BuildingSummaryEntry, WorldTimer, BuyFX, ForgeFX, SpriteRenderer,
           BossIconFX, BlacksmithForging, DialogueButton, ClickMeFX, AlchemistSkillUnlock, ClickMeButtonFX,
           InputFieldConfirmationPopup = 50, QuestLogEntry, ItemPreviewEntry = 54);

}  // namespace tolvane
