<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>”%1” är inte ett giltigt flyttal</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ogiltig flyttalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Flyttalsdivision med noll</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Flyttalsspill</translation>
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
        <translation>Tipplomat 2000 är ett gratisprogram som visar hur snabbt du kan bli full.</translation>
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
        <translation>Ange din vikt:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Ange hur länge du har druckit:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>tim.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>full</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>minnesluckor</translation>
    </message>
    <message>
        <source>death</source>
        <translation>död</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Ny Tipplomat</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Ange flaskans alkoholhalt i procent:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Ange hur mycket du drack ur den här flaskan:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Beräkna nu</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Nästa &amp;flaska</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Promillehalt</translation>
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
        <translation>Varning</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Förbud mot infart</translation>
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
        <translation>Du kan köra hur länge du vill utan några problem. Men kom ihåg: dricker du mer, så har även du för mycket alkohol i blodet. Du har redan %1 promille.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Du har redan för mycket alkohol i blodet för att köra bil. Men du kan fortfarande cykla in till stan och dricka mer. Du har redan %1 promille.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Nu är du full: låt bilen och cykeln stå och gå hem, eller låt en nykter vän köra dig. Du har %1 promille.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hallå, du kan inte veta att du har druckit så mycket, för du minns inte längre vad som hände. Du borde ha fått en rejäl minneslucka. Du har %1 promille.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hallå, lek inte med den här alkoholmätaren. Om du har druckit så mycket borde du vara död nu (observera ordet ”borde”). Du har %1 promille.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Jag tror att du är en vanedrickare med mycket träning. Du vet att det inte är nyttigt att vara så full, så ta några dagars paus innan du dricker igen. Du har %1 promille.</translation>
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
        <translation>&amp;Försök igen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Flaska %1</translation>
    </message>
</context>
</TS>
