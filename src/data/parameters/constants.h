#pragma once

// The numbers that the rules and the stored records are built around. What is merely tuned is in Parameters.
namespace Chainkeep {

// Cards. Numbers are held as 0..9 and shown as 1..10; levels are held from 0 and shown from 1.
inline constexpr int CARD_NUMBER_MAX = 9;
inline constexpr int JOKER_NUMBER = -1;
inline constexpr int MAX_NUMBERS_PER_UNIT = 2;
inline constexpr int MAX_SYNERGY_PER_UNIT = 2;
inline constexpr int MAX_UNIT_LEVEL = 13;
inline constexpr int MAX_RARITY = 4;
inline constexpr int MIN_DECK_CARDS = 4;
inline constexpr int MAX_FIRST_DECK = 5;
inline constexpr int NUM_CARRY_ON_DECKS = 3;
inline constexpr int NUM_CARRY_ON_CARDS = 4;
inline constexpr int MAX_CARRY_ON_CARDS = 4;

// Battles.
inline constexpr float MAX_MANA = 10;
inline constexpr int MANA_POD_RECOVER_AMOUNT = 4;
inline constexpr float BASE_ATTACK_SPEED = 100;
inline constexpr float FIGHTER_BASE_SIZE = 0.5f;
inline constexpr float CARD_SCALE_ON_STACK = 0.8f;
inline constexpr float BAR_PROCEED_WHEN_UNIT_DIED = 1.f / 60;
inline constexpr float PLANE_SIZE = 10;
inline constexpr float BATTLE_FIELD_Y = 0.27f;
inline constexpr int NUM_AUTO_BATTLE_MODE = 2;

// Runs.
inline constexpr int MAX_DUNGEON = 6;
inline constexpr int NUM_TOWER = 2;  ///< Lane cannons on each side.
inline constexpr int NUM_ROOM_IN_FLOOR = 3;
inline constexpr int CENTER_ROOM_INDEX = 1;
inline constexpr int MAX_DUNGEON_RETRY_COUNT = 1;
inline constexpr float REST_RECOVER_AMOUNT = 400;
inline constexpr int REWARD_KINDS_TYPE_LENGTH = 12;
inline constexpr int REWARD_SHUFFLE_BY_DIAMOND_PRICE = 50;
inline constexpr int MAX_REWARD_SHUFFLE_BY_AD_COUNT = 1;
inline constexpr int MAX_REWARD_SHUFFLE_BY_DIAMOND_COUNT = 1;
inline constexpr int BATTLE_RELIC_TUTORIAL_FLOOR = 3;
inline constexpr int FIGHTER_TUTORIAL_FLOOR = 10;

// The daily tower.
inline constexpr int NUM_EVERYONES_TOWER_ENEMIES = 20;
inline constexpr int MAX_EVERYONES_TOWER_FLOOR = 26;
inline constexpr int MAX_EVERYONES_TOWER_RANK = 20;
inline constexpr int MAX_EVERYONES_TOWER_CHALLENGE_NUM = 1;
inline constexpr int MAX_DAILY_EVERYONES_TOWER_BY_ADS = 3;

// The player's means.
inline constexpr int MAX_PLAYER_LEVEL = 13;
inline constexpr int MAX_POSSESSING_GOLD = 100000;
inline constexpr int MAX_POSSESSING_DIAMOND = 30000;
inline constexpr int NUM_COINS_FOR_AD_REWARD = 1000;
inline constexpr int NUM_DIAMONDS_FOR_AD_REWARD = 10;
inline constexpr int NUM_FIRST_TICKETS = 0;
inline constexpr int NUM_TICKETS_FOR_TREASURE = 50;
inline constexpr int NUM_TUTORIAL_TICKET_BONUS = 100;
inline constexpr int MAX_STAMINA = 25;
inline constexpr int DUNGEON_STAMINA_CONSUMPTION = 5;
inline constexpr int PURCHASE_STAMINA_AMOUNT = 5;

// Daily allowances, renewed at this hour in Japan.
inline constexpr int DAILY_RESET_HOUR = 0;
inline constexpr int MAX_DAILY_STORE_RESET_BY_ADS = 1;
inline constexpr int MAX_DAILY_STORE_RESET_BY_COINS = 3;
inline constexpr int MAX_DAILY_RESTORE_STAMINA_BY_ADS = 4;

// Times, in seconds.
inline constexpr float HOME_BGM_START_TIME = 6.0123f;
inline constexpr float MIN_LOADING_TIME_ON_GO = 1;
inline constexpr int RETRY_WAIT_SECONDS = 5;

}  // namespace Chainkeep
