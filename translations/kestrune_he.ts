<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>כ־%1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1 עד %2 דקות</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>כ־%1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 ו־%3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>תוכנית ההתקנה של Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>בונה משחקים</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>בניית גרסה מקורית של המשחק Kestrune מהעותק שלך</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;התקנה;מתקין;GOG;בנייה;משחק;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>בניית גרסה מקורית של Kestrune מהעותק שלך של המשחק</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>אשף התקנה שבונה גרסה מקורית של המשחק Kestrune מהעותק שלך: קובץ ההתקנה מ־GOG או תיקיית משחק פרוסה. האשף אינו מכיל קוד של המשחק; סקריפט בנייה שמגיע איתו עושה את העבודה, והאשף מוביל אותך עד אליו ועוקב אחריו.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>בחירת מקור המשחק: קובץ, תיקייה, שחרור בגרירה אל החלון, או המשחק שכבר נמצא במחשב הזה</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>בדיקה שהמחשב מוכן: ערכת כלי מהדר ולפחות 4 GB פנויים</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>שלב, סרגל התקדמות, זמן שחלף והפלט האחרון בזמן הבנייה; אפשר לבטל בכל רגע</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>המשחק שנבנה מופיע בתפריט היישומים; לאחר כישלון מוצגים הדוח של הסקריפט והיומן שלו</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>המשחק Kestrune, שנבנה עבור המחשב הזה על ידי תוכנית ההתקנה של Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>הסרת Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 הוא תיקייה</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 הוא קישור סמלי</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 שייך למשתמש %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>לא ניתן לנעול את %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>לא ניתן לפתוח את %1 (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>תוכנית ההתקנה אינה שלמה: תיקיית Resources שלה חסרה (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>תוכנית ההתקנה אינה שלמה: סקריפט הבנייה שלה חסר (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>תוכנית ההתקנה אינה שלמה: סקריפט הבנייה שלה אינו קובץ קריא (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>תוכנית התקנה אחרת של Kestrune Native כבר בונה עבור המשתמש הזה, ורק בנייה אחת יכולה לרוץ בכל פעם. אפשר לעקוב אחר הבנייה ההיא בחלון שלה, או ללחוץ על „ביטול” כדי לצאת מתוכנית זו.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>לא ניתן היה להתחיל את הבנייה: לא ניתן היה להריץ את %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>לא ניתן היה להריץ את סקריפט הבנייה באמצעות %1 (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>הבנייה נעצרה באופן בלתי צפוי.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>לא ניתן להתחיל את הבנייה: אי אפשר לתפוס את הנעילה שמונעת משתי בניות לרוץ בו־זמנית, כי %1. יש להסיר אותו או לתקן אותו, ואז לנסות שוב.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>לא נוסף לתפריט היישומים: הבנייה לא השאירה תוכנית AppRun בתוך %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>לא נוסף לתפריט היישומים: לא ניתן היה לכתוב את %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>היומן הוצג במנהל קבצים</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>היומן הועתק</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>הועתקו %1 האחרונים של היומן</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>היומן ריק: הפלט האחרון הועתק במקומו</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>לא ניתן היה לקרוא את היומן: הפלט האחרון הועתק במקומו</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>המפקח על הבנייה (kestrune-build-keeper) הסתיים באופן בלתי צפוי, לפני שהבנייה הסתיימה.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>לא ניתן היה להתחיל את הבנייה: לא ניתן היה להפעיל תהליך: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>אשף זה בונה ב־Mac שלך גרסה מקורית של Kestrune למעבדי Apple Silicon, מהעותק שלך של המשחק.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>אשף זה בונה במחשב הזה גרסת Linux מקורית של Kestrune, מהעותק שלך של המשחק.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native כבר מותקן ב־Mac הזה.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native כבר מותקן במחשב הזה.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>תוכנית התקנה זו אינה מכילה קוד של משחק, משאבים של משחק או כל דבר שנגזר ממשחק. עליך להחזיק בעותק של Kestrune שנרכש כחוק (מהדורת GOG 1.3). כל מה שהאשף יוצר ממנו נבנה ב־Mac שלך ונשאר בו.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>תוכנית התקנה זו אינה מכילה קוד של משחק, משאבים של משחק או כל דבר שנגזר ממשחק. עליך להחזיק בעותק של Kestrune שנרכש כחוק (מהדורת GOG 1.3). כל מה שהאשף יוצר ממנו נבנה במחשב הזה ונשאר בו.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>שימוש במשחק שכבר נמצא ב־Mac הזה</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>שימוש במשחק שכבר נמצא במחשב הזה</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>יש לבחור מה תתקין תוכנית ההתקנה ב־Mac שלך.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>יש לבחור מה תתקין תוכנית ההתקנה במחשב הזה.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>בדיקת ה־Mac הזה</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>בדיקת המחשב הזה</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Apple Command Line Tools מותקנים.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>כלי המהדר (clang) מותקנים.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Apple Command Line Tools חסרים. הם חינמיים ואינם דורשים Apple ID.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>כלי המהדר (clang) חסרים. הם חינמיים ומגיעים עם החבילות של המערכת שלך.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>יש ללחוץ על „התקנה…”, לפעול לפי החלון של Apple (כ־10 דקות), ואז לחזור לכאן. הדף יבחין בכך מעצמו.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>יש ללחוץ על „התקנה…”, להזין את הססמה שלך כשהמערכת מבקשת אותה להתקנת החבילות (כמה דקות), ואז לחזור לכאן. הדף יבחין בכך מעצמו.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>נא להמתין בזמן ש־Kestrune Native נבנה ב־Mac שלך.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>נא להמתין בזמן ש־Kestrune Native נבנה במחשב הזה.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>זמן שחלף: %1 דק׳ %2 שנ׳. יש להשאיר חלון זה פתוח; ה־Mac לא ייכנס למצב שינה עד לסיום הבנייה.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>זמן שחלף: %1 דק׳ %2 שנ׳. יש להשאיר חלון זה פתוח; המחשב לא ייכנס למצב שינה עד לסיום הבנייה.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>הסרטונים דורשים ffmpeg (brew install ffmpeg); המשחק פועל גם בלעדיו.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>הסרטונים דורשים ffmpeg (יש להתקין אותו באמצעות מנהל החבילות של המערכת); המשחק פועל גם בלעדיו.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>יש לבחור את קובץ ההתקנה של Kestrune מ־GOG (setup_kestrune_….exe) או תיקיית משחק פרוסה</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>כלי בנייה: %1 (%2, יורדים עבורך אוטומטית)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>למטרות לימוד ומחקר בלבד.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>אין לשתף את יישום המשחק המוגמר: הוא מכיל תרגום של קוד המשחק, השייך לבעליו. חברים צריכים להריץ את תוכנית ההתקנה הזו בעצמם עם העותק שלהם.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>מיזם זה אינו קשור ל־Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech או GOG. תוכנית ההתקנה עצמה מופצת ברישיון MIT; היא מורידה את Ghidra (Apache 2.0), את Eclipse Temurin (GPLv2 + Classpath Exception) ואת Unicorn (GPLv2) ומשתמשת ב־innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>מקום פנוי בכונן: %1 GB (נדרשים %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>מקום פנוי בכונן: %1 GB, נדרשים %2: מספיק</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>מקום פנוי בכונן: %1 GB, נדרשים %2: לא מספיק</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>התקנה…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>תוכנית ההתקנה אינה שלמה: %1 חסר.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (מקוצר, %1 בסך הכול)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… ועוד שורה אחת</numerusform>
            <numerusform>… ועוד %n שורות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; הקודם</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>הבא &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>עצירה כעת</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>השארה</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>סרטוני פתיחה: הורדת ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>בלעדיו המשחק עדיין פועל, אך מדלג על הלוגו ועל סרטוני הפתיחה.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>בחירת רכיבים</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>ההתקנה אינה זמינה: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::DesktopReport</name>
    <message>
        <source>%1 % – %2</source>
        <translation>%1 % – %2</translation>
    </message>
    <message>
        <source>Kestrune Native is ready to play</source>
        <translation>Kestrune Native מוכן למשחק</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>הבנייה הסתיימה. Kestrune Native נמצא בתיקייה Applications שבתיקיית הבית שלך.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>לשחק</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>לא ניתן היה לבנות את Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>העתקת היומן</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>הצגת היומן</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>אם מבקשים עזרה, יש לשלוח את היומן. הוא מכיל רק פלט של כלים ושמות קבצים.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>ההתקנה נכשלה</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>הבנייה נעצרה לפני שהסתיימה.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>בחירת תיקייה זו</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>סרטוני הפתיחה פעילים (ffmpeg הורד).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>הפעלת Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>השלמת אשף ההתקנה של Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native נמצא כעת בתיקייה Applications שבתיקיית הבית שלך (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>יש ללחוץ על „סיום” כדי לסגור את האשף.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>שלב %1 מתוך %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>מתבצעת התקנה</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>הצגת פרטים</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>הבנייה נעצרת…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>תנאי הודעה זו מקובלים עליי</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>תנאי הודעה זו אינם מקובלים עליי</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>הסכם רישיון</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>נא לקרוא את ההודעה הבאה לפני ההמשך.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>קובצי העבודה של הבנייה: עותק המשחק, הכלים שהורדו, היומנים</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>הפריטים עוברים לאשפה, ומשם עדיין אפשר לשחזר אותם. העותק שלך של המשחק לא ייפגע.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>נא לבחור מה להסיר מהמחשב הזה.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>הסרת Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>אין כאן דבר שאפשר להסיר.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>מתבצעת מדידה של מה שאפשר להסיר…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>לא נשאר במחשב הזה דבר ממה שתוכנית ההתקנה יצרה.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>יש ללחוץ על „הסרה” כדי להעביר את הפריטים שברשימה לאשפה.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>תוכנית התקנה אחרת של Kestrune Native בונה עבור המשתמש הזה, ושום דבר לא מוסר בזמן שבנייה רצה. יש ללחוץ שוב על „הסרה” לאחר שהבנייה ההיא תסתיים.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>מתבצעת הסרה…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>לא ניתן להעביר את אלה לאשפה, כי בכונן שלהם אין אשפה. יש ללחוץ על „מחיקה” כדי למחוק אותם לצמיתות (אי אפשר לשחזר אותם), או על „השארה” כדי להשאיר אותם:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>הועבר לאשפה: %1. המקום יתפנה כשהאשפה תרוקן.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>נמחק לצמיתות: %1, פנויים כעת.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>הושאר, כפי שבחרת:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>לא ניתן היה להסיר, ועדיין נמצא במקומו:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>לא הוסר דבר.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>המשחק שנבנה, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>רשומת תפריט היישומים והסמל שלו: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. בנייה מאוחרת יותר תוריד את הכלים שוב.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>ההסרה אינה זמינה: לא נבחר דבר להסרה.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>קובץ ההתקנה או התיקייה לשימוש:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>עיון…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>יש לבחור את קובץ ההתקנה שלך מ־GOG (setup_kestrune_ashen_vow_1.3_….exe) או תיקיית משחק פרוסה. אפשר גם לגרור אותו אל החלון הזה.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>קובץ ההתקנה נקרא בלבד; המקור שלך אינו משתנה.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>בחירת מקור המשחק</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>היכן נמצא העותק שלך של Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>לא נבחר קובץ</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>נבחר: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>ברוכים הבאים לאשף ההתקנה של Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>נדרשים %1 של מקום פנוי וחיבור לאינטרנט, והתהליך נמשך %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>יש ללחוץ על „הבא” כדי להמשיך.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>לשחק ב־Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>הסרה…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>„הבא” יבנה את המשחק מחדש ויחליף את זה שמותקן.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>התקנת Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
</TS>
