<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; er ikke et gyldigt kommatal</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig kommatalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kommatalsdivision med nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kommatalsoverløb</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programikon</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 er et gratisprogram, der viser dig, hvor hurtigt du kan blive fuld.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Indtast din vægt:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Indtast, hvor længe du har drukket:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>fuld</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>blackout</translation>
    </message>
    <message>
        <source>death</source>
        <translation>død</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Ny Tipplomat</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Indtast flaskens alkoholprocent:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Indtast, hvor meget du drak af denne flaske:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Beregn nu</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Næste &amp;flaske</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkohol i blodet</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Indkørsel forbudt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Du kan køre, så længe du vil, helt uden problemer. Men husk: drikker du mere, har du også for meget alkohol i blodet. Du har allerede %1 promille.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Du har allerede for meget alkohol i blodet til at køre bil. Men du kan stadig cykle ind til byen og drikke videre. Du har allerede %1 promille.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Nu er du fuld: lad bil og cykel stå, og gå hjem til fods, eller lad en ædru ven køre dig. Du har %1 promille.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hey, du kan ikke vide, at du har drukket så meget, for du husker ikke længere, hvad der skete. Du burde have haft et ordentligt blackout. Du har %1 promille.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hey, leg ikke med denne alkoholmåler. Hvis du har drukket så meget, burde du være død nu (bemærk ordet »burde«). Du har %1 promille.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Jeg tror, du er en vanedranker med masser af træning. Du ved godt, at det ikke er sundt at være så fuld, så hold et par dages pause, før du drikker igen. Du har %1 promille.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Prøv igen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promille</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. flaske</translation>
    </message>
</context>
</TS>
